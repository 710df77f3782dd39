#include <algorithm>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/DrawList.h"
#include "Engine/World.h"

namespace Engine::UI {

namespace {
// Root canvases: overlay ones by sort order (stable), then world-space ones.
void SortedRoots(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Canvas::All())
        if (c->IsAlive() && c->IsActiveAndEnabled() && c->IsRoot()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        bool ao = a->GetRenderMode() == RenderMode::ScreenSpaceOverlay;
        bool bo = b->GetRenderMode() == RenderMode::ScreenSpaceOverlay;
        if (ao != bo) return ao;
        return ao && a->SortOrder() < b->SortOrder();
    });
}

// The root canvases buffer a world's draw-list collection reuses.
struct DrawOrderBuffer {
    std::vector<Canvas*> roots;
};
}  // namespace

void CollectDrawLists(std::vector<const UIDrawList*>& out) {
    std::vector<Canvas*>& roots = World::CurrentState<DrawOrderBuffer>().roots;
    SortedRoots(roots);
    for (Canvas* c : roots) out.push_back(&c->BuildDrawList());
}

void CanvasesInDrawOrder(std::vector<Canvas*>& out) { SortedRoots(out); }

}  // namespace Engine::UI
