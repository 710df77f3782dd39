#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"

namespace Game {

// A level block: a box mesh built on the CPU from up to six quads, each face switchable and
// shifted towards the viewer (world -Z) by its own depth offset. A long block can be split in
// two along its longest axis, the far part pushed back by a large extra offset. The mesh is
// rebuilt only when the settings, the scale or the rotation change. It collides as a box of
// its own unit cube (a BoxCollider is added when the object has no collider).
class PlivexCube : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.PlivexCube";

    // Regular faces: Top -Z, Left -X, Right -Y; each inverse face is the opposite one.
    enum class SideType : int { Top = 0, TopInverse = 1, Left = 2, LeftInverse = 3, Right = 4, RightInverse = 5 };

    struct SideSettings {
        bool enabled = true;
        bool showInverseSide = false;
        bool rotateUV = false;
        float extraOffsetZ = 0.0f;

        template <class V>
        void VisitFields(V& v) {
            v.Field("enabled", enabled);
            v.Field("showInverseSide", showInverseSide);
            v.Field("rotateUV", rotateUV);
            v.Field("extraOffsetZ", extraOffsetZ);
        }
    };

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_meshFilter", m_meshFilter);
        v.Field("m_meshSettingsHash", m_meshSettingsHash);
        v.Field("m_topSide", m_topSide);
        v.Field("m_leftSide", m_leftSide);
        v.Field("m_rightSide", m_rightSide);
        v.Field("m_autoSplit", m_autoSplit);
        v.Field("m_autoSplitLerp", m_autoSplitLerp);
        v.Field("m_autoSplitOffsetZ", m_autoSplitOffsetZ);
    }

    // Changes with the world scale and rotation and with every setting.
    std::uint64_t CalculateCurrentSettingsHash() const;
    bool ShouldRecreateMesh() const;
    void RecreateMesh();

    float TopSideOffsetZ() const { return m_topSide.extraOffsetZ; }
    float TopSideOffsetZSplit() const { return m_topSide.extraOffsetZ + (m_autoSplit ? m_autoSplitOffsetZ : 0.0f); }

    // Appends one face of a box centred at `positionOffset` with size `cubeSize` (local frame).
    void AddQuadToBuffer(SideType sideType, const Engine::Vector3& positionOffset, const Engine::Vector3& cubeSize,
                         float extraOffsetZ, const Engine::Vector2& uvScaling, bool uvRotate);
    void AddQuadToBuffer(SideType sideType, const Engine::Vector3& positionOffset, const Engine::Vector3& cubeSize,
                         float extraOffsetZ) {
        AddQuadToBuffer(sideType, positionOffset, cubeSize, extraOffsetZ, Engine::Vector2(1, 1), false);
    }

    // The generated mesh (null before the first build); one instance for the component's life.
    const std::shared_ptr<Engine::Mesh>& GeneratedMesh() const { return m_mesh; }
    std::uint64_t MeshSettingsHash() const { return m_meshSettingsHash; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void BuildManual(const Engine::Vector3& lossyScale);
    void BuildSplit(const Engine::Vector3& lossyScale);

    Engine::Handle<Engine::MeshRenderer> m_meshFilter;  // holds and draws the mesh
    std::uint64_t m_meshSettingsHash = 0;
    SideSettings m_topSide;
    SideSettings m_leftSide;
    SideSettings m_rightSide;
    bool m_autoSplit = false;
    float m_autoSplitLerp = 0.5f;
    float m_autoSplitOffsetZ = 20.0f;

    std::vector<Engine::Vector3> m_vertices;
    std::vector<std::uint32_t> m_triangles;
    std::vector<Engine::Vector3> m_normals;
    std::vector<Engine::Vector2> m_uvs;
    std::shared_ptr<Engine::Mesh> m_mesh;
    bool m_recreateMesh = false;
    Engine::Vector3 m_zOffsetMultiplier{1, 1, 1};
};

}  // namespace Game
