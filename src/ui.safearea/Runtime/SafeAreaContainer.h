#pragma once
#include <string_view>

#include "ui.safearea/Runtime/ASafeArea.h"

namespace Parvenox::SafeArea {

// Stretches its element over the parent and insets it by the safe-area offsets.
class SafeAreaContainer : public ASafeArea {
public:
    static constexpr std::string_view kTypeName = "Parvenox.SafeArea.SafeAreaContainer";

    void Prepare() override;
    void UpdateLayoutTracker() override;
    void UpdateAnchors() override;
};

}  // namespace Parvenox::SafeArea
