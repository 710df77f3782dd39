#pragma once
#include <memory>
#include <string>

namespace Engine {

// What the game may ask about the device it runs on.
class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;
    // Stable across runs of one installation.
    virtual std::string DeviceUniqueIdentifier() = 0;
    virtual int ScreenWidth() = 0;
    virtual int ScreenHeight() = 0;
    // Dots per inch of the screen; never 0.
    virtual float Dpi() = 0;
    virtual std::string ProductName() = 0;
    virtual std::string Version() = 0;
};

// The desktop device: an identifier kept in the data folder ("device_id"), the window's size
// (Screen), the display's dpi when known (96 otherwise), the product name and version of the build.
class DesktopDeviceInfo final : public IDeviceInfo {
public:
    std::string DeviceUniqueIdentifier() override;
    int ScreenWidth() override;
    int ScreenHeight() override;
    float Dpi() override;
    std::string ProductName() override;
    std::string Version() override;

    static constexpr float kDefaultDpi = 96.0f;
};

class Device {
public:
    static IDeviceInfo& Info();
    // Null restores the desktop device.
    static void SetInfo(std::shared_ptr<IDeviceInfo> info);
    // The build's constants.
    static const char* ProductName();
    static const char* Version();
};

// A random identifier in the 8-4-4-4-12 hexadecimal form.
std::string NewUuid();

// The text kept in the data folder under `fileName`; when missing or empty, `make()` is
// stored there and returned. A write failure is logged and the made value is still returned.
std::string ReadOrCreateDataFile(const std::string& fileName, std::string (*make)());

}  // namespace Engine
