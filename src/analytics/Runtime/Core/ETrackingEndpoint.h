#pragma once

namespace Parvenox::Analytics {

// The service an analytics event goes to. Stored as its integer; there is no member 1.
enum class ETrackingEndpoint { AMPLITUDE = 0, FIREBASE = 2, ADJUST = 3 };

// "AMPLITUDE", "FIREBASE", "ADJUST"; the number's text for any other value.
const char* EndpointName(ETrackingEndpoint endPoint);

}  // namespace Parvenox::Analytics
