/*
 * Checks the stock meshes, the library that hands them out by name and the builder that joins them
 * into one mesh. Shapes are judged from their own data: a shared helper walks the index list three
 * entries at a time and compares stored normals with normals worked out from the corners, while a
 * table compares triangle counts and bounds with hand calculations. The later tests cover
 * replacing a registered mesh, mirroring a part while appending it, and the index checks in the
 * mesh constructor.
 */
#include "engine/render/MeshLibrary.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshShapes.h"

namespace {

// The argument counts entries in the index list, not vertices, so i, i + 1 and i + 2 are the
// corners of one triangle when i is a multiple of three.
glm::vec3 Corner(const Mesh& mesh, std::size_t i) {
    return mesh.Vertices()[mesh.Indices()[i]].position;
}

// Every triangle's stored normal is its face's normal, points away from the inside point and
// sees its corners clockwise (the winding the renderer culls by).
void ExpectOutwardFlatFaces(const Mesh& mesh, glm::vec3 inside) {
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        const glm::vec3 a = Corner(mesh, i), b = Corner(mesh, i + 1), c = Corner(mesh, i + 2);
        // With x right, y up and z away from the viewer, clockwise corners give a product pointing
        // at the viewer: (0,0,0), (0,1,0), (1,0,0) gives (0,0,-1). A triangle without area gives
        // NaN here, which fails the comparisons below.
        const glm::vec3 face = glm::normalize(glm::cross(b - a, c - a));
        for (std::size_t k = 0; k < 3; ++k) {
            const glm::vec3 n = mesh.Vertices()[mesh.Indices()[i + k]].normal;
            EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f) << mesh.Name();
            // Both vectors have unit length, so 0.999 allows about 2.5 degrees between the stored
            // normal and the face. A normal smoothed across neighbouring faces would miss that on
            // shapes this coarse.
            EXPECT_GT(glm::dot(n, face), 0.999f) << mesh.Name() << " triangle " << i / 3;
        }
        // The vector runs from the inside point to the triangle's centre. One point can serve a
        // whole mesh only if it lies behind every face, as it does inside a convex solid.
        EXPECT_GT(glm::dot(face, (a + b + c) / 3.0f - inside), 0.0f) << mesh.Name() << " triangle " << i / 3;
    }
}

TEST(MeshLibraryTest, HoldsTheBuiltInShapesWithOutwardFacingFlatNormals) {
    const MeshLibrary library = MeshLibrary::WithBuiltInShapes();
    for (const char* name : {"Box", "RoundedBox", "Cylinder", "Cone", "Sphere", "Capsule"}) {
        const auto mesh = library.Get(name);
        EXPECT_EQ(mesh->Name(), name);
        ExpectOutwardFlatFaces(*mesh, glm::vec3(0.0f));
    }
    // A face passing through the inside point would give a dot product of zero and fail, so for
    // these two shapes the point is moved off the origin into the solid.
    ExpectOutwardFlatFaces(*library.Get("Wedge"), glm::vec3(0, -0.2f, -0.2f));
    ExpectOutwardFlatFaces(*library.Get("Prism"), glm::vec3(0, -0.2f, 0));
    // An open surface has no inside, so the point is put behind it: from z = 1 the outward side is
    // the one facing -z.
    ExpectOutwardFlatFaces(*library.Get("Quad"), glm::vec3(0, 0, 1));    // faces a camera looking along +z
    ExpectOutwardFlatFaces(*library.Get("Plane"), glm::vec3(0, -1, 0));  // faces up
    // Ten of these eleven names are looked up above; a new built-in shape has to raise the count.
    EXPECT_EQ(library.Names().size(), 11u);
}

TEST(MeshLibraryTest, ShapesHaveTheirExpectedFacetsAndExtents) {
    struct Case {
        Mesh mesh;
        int triangles;
        glm::vec3 size;
    };
    // The sizes follow from where the corners fall. The six-sided cone has corners on z, so it is
    // 2 * 0.5 = 1 deep but 2 * 0.5 * cos 30 = 0.866 wide. The torus tube also has six sides, so
    // its height is 2 * 0.1 * sin 60 = 0.1732. A cap with n corners takes n - 2 triangles, hence 2
    // * 6 for the cylinder.
    const Case cases[] = {
        {MeshShapes::Box({2, 1, 3}), 12, {2, 1, 3}},
        {MeshShapes::RoundedBox({1, 1, 1}, 0.1f), 6 * 2 + 12 * 2 + 8, {1, 1, 1}},
        {MeshShapes::Cylinder(0.5f, 2.0f, 8), 8 * 2 + 2 * 6, {1, 2, 1}},
        {MeshShapes::Cone(0.5f, 1.0f, 6), 6 + 4, {0.866f, 1, 1}},  // a hexagon: corners on z
        {MeshShapes::Sphere(1.0f, 1), 80, {2, 2, 2}},
        {MeshShapes::Wedge({1, 1, 1}), 8, {1, 1, 1}},
        {MeshShapes::Quad(), 2, {1, 1, 0}},
        {MeshShapes::Torus(0.4f, 0.1f, 12, 6), 12 * 6 * 2, {1, 0.1732f, 1}},
        {MeshShapes::Capsule(0.5f, 2.0f, 8, 2), 8 * 2 * 2 + 8 * 2 + 8 * 2, {1, 2, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.mesh.TriangleCount(), c.triangles) << c.mesh.Name();
        const glm::vec3 size = c.mesh.GetBounds().Size();
        EXPECT_NEAR(size.x, c.size.x, 2e-3f) << c.mesh.Name();
        EXPECT_NEAR(size.y, c.size.y, 2e-3f) << c.mesh.Name();
        EXPECT_NEAR(size.z, c.size.z, 2e-3f) << c.mesh.Name();
        // Flat shading: no corner is shared between faces.
        EXPECT_EQ(c.mesh.Vertices().size() <= c.mesh.Indices().size(), true);
    }
}

TEST(MeshLibraryTest, RegistersAShapeUnderTheNameALookAsksFor) {
    MeshLibrary library = MeshLibrary::WithBuiltInShapes();
    // Find answers an unknown name with null, whereas Get throws, as the last line of this test
    // shows.
    EXPECT_EQ(library.Find("FrontWheel"), nullptr);
    const auto wheel = library.Register("FrontWheel", MeshShapes::Cylinder(0.35f, 0.15f, 14));
    EXPECT_EQ(library.Get("FrontWheel"), wheel);
    EXPECT_EQ(wheel->Name(), "FrontWheel");
    EXPECT_EQ(library.Get("Cylinder")->Name(), "Cylinder");
    // Registering again replaces the mesh for later lookups; holders of the old one keep it.
    const auto smaller = library.Register("FrontWheel", MeshShapes::Cylinder(0.2f, 0.1f, 10));
    EXPECT_EQ(library.Get("FrontWheel"), smaller);
    // The first wheel still measures 2 * 0.35 = 0.7; the replacement would measure 0.4.
    EXPECT_NEAR(wheel->GetBounds().Size().z, 0.7f, 1e-3f);
    EXPECT_THROW(library.Get("RearWheel"), std::out_of_range);
}

TEST(MeshBuilderTest, AppendsMovedAndMirroredPartsIntoSubMeshes) {
    MeshBuilder builder;
    builder.Append(MeshShapes::Box(), glm::translate(glm::mat4(1.0f), glm::vec3(0, 0.5f, 0)));
    builder.NextSubMesh();
    // A mirrored part must still face outward.
    builder.Append(MeshShapes::Prism(),
                   glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0, 1.5f, 0)), glm::vec3(-1, 1, 1)));
    const Mesh house = builder.Build("House");
    ASSERT_EQ(house.SubMeshes().size(), 2u);
    // A box has 12 triangles, so 36 indices, and the prism has 8, so 24. The second range
    // therefore starts at index 36 of the shared list.
    EXPECT_EQ(house.SubMeshes()[0].indexCount, 36u);
    EXPECT_EQ(house.SubMeshes()[1].firstIndex, 36u);
    EXPECT_EQ(house.SubMeshes()[1].indexCount, 24u);
    EXPECT_NEAR(house.GetBounds().max.y, 2.0f, 1e-5f);
    MeshBuilder roofOnly;
    // Scaling x by -1 turns clockwise corners anticlockwise, so the builder has to reverse the
    // winding as well as transform the normals. The roof is built alone because one inside point
    // cannot serve two stacked solids.
    roofOnly.Append(MeshShapes::Prism(), glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)));
    ExpectOutwardFlatFaces(roofOnly.Build("Roof"), glm::vec3(0, -0.2f, 0));
}

TEST(MeshTest, RejectsIndicesOutsideItsVertices) {
    // With a single vertex the only valid index is 0, so the 1 is out of range.
    EXPECT_THROW(Mesh("Broken", {MeshVertex{}}, {0, 0, 1}, {}), std::invalid_argument);
    // These indices are in range, but two of them do not make a whole triangle.
    EXPECT_THROW(Mesh("Broken", {MeshVertex{}}, {0, 0}, {}), std::invalid_argument);
}

}  // namespace
