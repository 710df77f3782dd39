#include "Engine/Device.h"

#include <SDL.h>
#include <openssl/rand.h>

#include <array>
#include <exception>

#include <fmt/format.h>

#include "Engine/Log.h"
#include "Engine/Random.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Files.h"
#include "Engine/Time.h"

#ifndef BW_PRODUCT_NAME
#define BW_PRODUCT_NAME "Bridgewarden"
#endif
#ifndef BW_VERSION
#define BW_VERSION "0.1.0"
#endif

namespace Engine {
namespace {
std::shared_ptr<IDeviceInfo>& Current() {
    static std::shared_ptr<IDeviceInfo> info = std::make_shared<DesktopDeviceInfo>();
    return info;
}

std::string Trim(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}
}  // namespace

std::string NewUuid() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        for (auto& b : bytes) b = static_cast<unsigned char>(Random::Range(0, 256));
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // variant
    std::string hex;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) hex += '-';
        hex += fmt::format("{:02x}", bytes[i]);
    }
    return hex;
}

std::string ReadOrCreateDataFile(const std::string& fileName, std::string (*make)()) {
    const std::string folder = DataFolder::Path();
    const std::string path = Files::Join(folder, fileName);
    try {
        if (Files::Exists(path)) {
            std::string text = Trim(Files::ReadAllText(path));
            if (!text.empty()) return text;
        }
    } catch (const std::exception& e) {
        Log::Warning(std::string("Could not read ") + path + ": " + e.what());
    }
    std::string value = make();
    try {
        Files::CreateDirectories(folder);
        Files::WriteAllText(path, value);
    } catch (const std::exception& e) {
        Log::Error(std::string("Could not write ") + path + ": " + e.what());
    }
    return value;
}

std::string DesktopDeviceInfo::DeviceUniqueIdentifier() {
    std::string id = ReadOrCreateDataFile("device_id", &NewUuid);
    return id;
}

int DesktopDeviceInfo::ScreenWidth() { return Screen::Width(); }
int DesktopDeviceInfo::ScreenHeight() { return Screen::Height(); }

float DesktopDeviceInfo::Dpi() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        float dpi = 0.0f;
        if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) return dpi;
    }
    return kDefaultDpi;
}

std::string DesktopDeviceInfo::ProductName() { return Device::ProductName(); }
std::string DesktopDeviceInfo::Version() { return Device::Version(); }

IDeviceInfo& Device::Info() { return *Current(); }
void Device::SetInfo(std::shared_ptr<IDeviceInfo> info) {
    Current() = info ? std::move(info) : std::make_shared<DesktopDeviceInfo>();
}
const char* Device::ProductName() { return BW_PRODUCT_NAME; }
const char* Device::Version() { return BW_VERSION; }

}  // namespace Engine
