#pragma once
#include <string_view>

// GLSL ES 3.00 sources, so the same shaders run on desktop GL ES, phones and WebGL 2.
namespace shaders {

// Attribute slots shared by the mesh programs and the mesh vertex arrays.
inline constexpr unsigned kPosition = 0, kNormal = 1, kUv = 2, kModel = 3 /* 3..6 */, kColor = 7,
                          kEmission = 8, kUvRect = 9, kTiling = 10;
// Attribute slots of the quad program.
inline constexpr unsigned kQuadPosition = 0, kQuadUv = 1, kQuadColor = 2, kQuadMode = 3, kQuadShape = 4;

extern const std::string_view kMeshVertex;
extern const std::string_view kMeshFragment;
extern const std::string_view kDepthVertex;
extern const std::string_view kDepthFragment;
extern const std::string_view kQuadVertex;
extern const std::string_view kQuadFragment;

}  // namespace shaders
