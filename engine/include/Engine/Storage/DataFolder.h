#pragma once
#include <string>

namespace Engine {

// The folder where the key-value store and the persistent files live.
// By default the XDG data folder: $XDG_DATA_HOME/bridgewarden, else $HOME/.local/share/bridgewarden.
// The folder is not created here; writers create it when they first write.
class DataFolder {
public:
    static std::string Path();
    // Moves the data folder (the app's --data-dir flag, test fixtures); an empty path restores the default.
    static void SetPath(const std::string& dir);
    // The XDG default, whatever SetPath was given.
    static std::string DefaultPath();
};

}  // namespace Engine
