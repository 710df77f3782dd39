#pragma once

namespace Parvenox::UserConsent {

// A popup's answer.
enum class EConsent { DENY = 0, ACCEPT = 1, CANCEL = 2 };

// "DENY", "ACCEPT", "CANCEL".
const char* ConsentName(EConsent consent);

}  // namespace Parvenox::UserConsent
