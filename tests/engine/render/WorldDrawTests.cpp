/*
 * Renders small 3D scenes and checks them in two ways: pixels prove what was visible, and
 * RenderSystem::Stats proves how cheaply it was drawn. The tests cover facing, culling, batching,
 * material and shader properties, blending, shader errors and several cameras. Most place objects
 * at known world positions, use PixelOf to find where these land in the image, and compare the
 * colour there. Statistics describe the latest frame, so they are read after the Render they
 * belong to and before the next one.
 */
#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"

using namespace Engine;
using namespace RenderTests;

namespace {
class WorldDraw : public GlTest {};

// Drops the depth and truncates to a whole pixel. The result is used as an image index without a
// bounds check, so the point must be in view.
glm::ivec2 PixelOf(const Camera& cam, const glm::vec3& world) {
  glm::vec3 p = cam.WorldToScreenPoint(world);
  return {int(p.x), int(p.y)};
}
} // namespace

TEST_F(WorldDraw, LitCubeShowsInTheMiddleAndLeavesTheCornersClear) {
  MakeCamera();
  MakeRenderer(Meshes::Cube(), Material::Default());
  FrameImage img = Render();
  ASSERT_EQ(img.Width, Width);
  // Background sums to about 102, so the lit cube has to reach more than about 202 out of 765.
  EXPECT_GT(Brightness(img.At(Width / 2, Height / 2)), Brightness(BackgroundBytes()) + 100);
  for (glm::ivec2 c : {glm::ivec2(0, 0), {Width - 1, 0}, {0, Height - 1}, {Width - 1, Height - 1}})
    EXPECT_TRUE(Near(img.At(c.x, c.y), BackgroundBytes())) << c.x << "," << c.y;
  EXPECT_EQ(RenderSystem::Stats().DrawCalls, 1);
}

// Lit head-on with no ambient, an outward face is bright; a mesh wound inside out would show
// its far side, whose normals face away from the light.
TEST_F(WorldDraw, BuiltInMeshesFaceOutward) {
  // The light travels along +z, the way the camera looks, so it falls squarely on faces turned
  // towards the camera. With ambient and rim light off, nothing else can brighten a face.
  Lighting::SetDirection({0, 0, 1});
  Lighting::SetAmbient({0, 0, 0, 1});
  Lighting::SetRimStrength(0.0f);
  MakeCamera(4.0f);
  MeshRenderer* r = MakeRenderer(Meshes::Cube(), Material::Default());
  for (const auto& mesh :
       {Meshes::Cube(), Meshes::BevelledBlock(), Meshes::Sphere(), Meshes::Capsule(), Meshes::Cone(), Meshes::Quad()}) {
    // One renderer takes the meshes in turn, so the centre pixel belongs to the mesh under test
    // and not to a leftover.
    r->SetMesh(mesh);
    FrameImage img = Render();
    EXPECT_GT(Brightness(img.At(Width / 2, Height / 2)), 500) << mesh->Name();
  }
}

TEST_F(WorldDraw, DisabledRenderersAndInactiveObjectsAreNotDrawn) {
  MakeCamera();
  MeshRenderer* r = MakeRenderer(Meshes::Cube(), Material::Default());
  r->SetEnabled(false);
  EXPECT_TRUE(Near(Render().At(Width / 2, Height / 2), BackgroundBytes()));
  r->SetEnabled(true);
  // The component is enabled again first, so the object's inactive state alone must hide the cube
  // here. The last check turns both back on and proves that the cube would have been visible all
  // along.
  r->GetGameObject().SetActive(false);
  EXPECT_TRUE(Near(Render().At(Width / 2, Height / 2), BackgroundBytes()));
  r->GetGameObject().SetActive(true);
  EXPECT_FALSE(Near(Render().At(Width / 2, Height / 2), BackgroundBytes()));
}

// Culling keeps each renderer's box until something moves it: its own transform, a parent's,
// or new geometry in its mesh.
TEST_F(WorldDraw, CullingFollowsMovesOfTheRendererItsParentsAndItsMesh) {
  MakeCamera();
  auto* parent = GameObject::Create("Parent");
  parent->GetTransform().SetPosition({100, 0, 0});
  // A private copy of the cube's data: SetData below moves these vertices, while the shared
  // Meshes::Cube must stay in place for the later SetMesh.
  auto mesh = std::make_shared<Mesh>("Moving", Meshes::Cube()->Vertices(), Meshes::Cube()->Indices());
  MeshRenderer* r = MakeRenderer(mesh, Material::Default());
  // With false, the renderer keeps its local position (0, 0, 0) and so jumps to the parent's place
  // at x = 100, out of view.
  r->GetTransform().SetParent(&parent->GetTransform(), false);
  // Renders a frame and returns whether the centre pixel changed, while checking that the instance
  // count agrees. A stale box would fail here either by hiding a visible cube or by submitting one
  // that is off screen.
  const auto drawn = [&] {
    const bool lit = !Near(Render().At(Width / 2, Height / 2), BackgroundBytes());
    EXPECT_EQ(RenderSystem::Stats().MeshInstances, lit ? 1 : 0);
    return lit;
  };
  EXPECT_FALSE(drawn());
  // Shows that the cube was rejected by culling, not merely missing from the scene.
  EXPECT_EQ(RenderSystem::Stats().Culled, 1);
  // Only the parent moves; the child's local position is untouched, yet its box has to follow.
  parent->GetTransform().SetPosition({0, 0, 0});
  EXPECT_TRUE(drawn());
  r->GetTransform().SetLocalPosition({0, 100, 0});
  EXPECT_FALSE(drawn());
  r->GetTransform().SetLocalPosition({0, 0, 0});
  EXPECT_TRUE(drawn());
  std::vector<Vertex> far = mesh->Vertices();
  for (Vertex& v : far) v.Position.x += 100.0f;
  // The renderer still points to the same Mesh object, so the changed contents alone must cause
  // the box to be worked out again. All vertices move by 100 in x, which takes the cube out of
  // view.
  mesh->SetData(far, mesh->Indices());
  EXPECT_FALSE(drawn());
  r->SetMesh(Meshes::Cube());
  EXPECT_TRUE(drawn());
  r->GetGameObject().SetLayer(3);
  // Clears bit 3 and leaves the other layers on. The cube is still in front of the camera, so this
  // time the mask hides it and not its position.
  Camera::AllCameras()[0]->cullingMask = ~(1u << 3);
  EXPECT_FALSE(drawn());
}

TEST_F(WorldDraw, ThousandsOfColouredCubesTakeOneDrawCallAndKeepTheirColours) {
  Camera* cam = MakeCamera(80.0f);
  auto material = Material::Create(Shader::Unlit());
  const Color palette[] = {Colors::Red, Colors::Green, Colors::Blue};
  std::vector<MeshRenderer*> cubes;
  for (int i = 0; i < 5000; ++i) {
    // Lays out 100 columns by 50 rows centred on the origin: cube 0 is at (-49.5, -24.5) and cube
    // 4999 at (49.5, 24.5).
    MeshRenderer* r = MakeRenderer(Meshes::Cube(), material, {float(i % 100) - 49.5f, float(i / 100) - 24.5f, 0});
    // Colours are set per renderer while the material stays shared, which lets cubes of different
    // colours go into one batch.
    r->Properties().SetColor("_Color", palette[i % 3]);
    cubes.push_back(r);
  }
  FrameImage img = Render();
  // Leaves room for splitting the instances into chunks, but requires an average of at least 500
  // cubes per call.
  EXPECT_LE(RenderSystem::Stats().DrawCalls, 10);
  EXPECT_EQ(RenderSystem::Stats().MeshInstances, 5000);
  // Samples the first three colours, then one cube mid-grid and the last one. Cubes 2500 and 4999
  // both have remainder 1, so they must be green; instance data shifted by one place would show
  // another colour.
  for (int i : {0, 1, 2, 2500, 4999}) {
    glm::ivec2 px = PixelOf(*cam, cubes[size_t(i)]->GetTransform().Position());
    EXPECT_TRUE(Near(img.At(px.x, px.y), ToBytes(palette[i % 3]))) << "cube " << i;
  }
}

// Own material instances that only differ in instanced properties still share a batch.
TEST_F(WorldDraw, OwnMaterialInstancesBatchUntilTheyDiffer) {
  MakeCamera(20.0f);
  auto shared = Material::Create(Shader::Lit());
  std::vector<MeshRenderer*> rs;
  for (int i = 0; i < 4; ++i) {
    rs.push_back(MakeRenderer(Meshes::BevelledBlock(), shared, {float(i) * 2 - 3, 0, 0}));
    // GetMaterial gives this renderer its own material instance, so the four colours differ
    // without changing the shared one.
    rs.back()->GetMaterial().SetColor("_Color", {0.2f * float(i), 0.5f, 0.5f, 1.0f});
  }
  Render();
  EXPECT_EQ(RenderSystem::Stats().DrawCalls, 1);
  // Render mode is not a per-instance value: the three remaining blocks stay in one call and this
  // one needs its own.
  rs[0]->GetMaterial().SetRenderMode(RenderMode::Transparent);
  Render();
  EXPECT_EQ(RenderSystem::Stats().DrawCalls, 2);
}

// Models are built from many small materials of one colour each; they must cost one call per mesh.
TEST_F(WorldDraw, MaterialsMadeApartDrawTogetherWithTheirOwnColours) {
  Camera* cam = MakeCamera(10.0f);
  const Color colours[] = {Colors::Red, Colors::Green, Colors::Blue};
  std::vector<std::shared_ptr<Material>> materials;
  for (int i = 0; i < 3; ++i) {
    materials.push_back(Material::Create(Shader::Unlit()));
    materials.back()->SetColor("_Color", colours[i]);
    MakeRenderer(Meshes::Cube(), materials.back(), {float(i) * 2 - 2, 0, 0});
  }
  FrameImage img = Render();
  EXPECT_EQ(RenderSystem::Stats().DrawCalls, 1);
  for (int i = 0; i < 3; ++i) {
    glm::ivec2 px = PixelOf(*cam, {float(i) * 2 - 2, 0, 0});
    EXPECT_TRUE(Near(img.At(px.x, px.y), ToBytes(colours[i]))) << i;
  }
  // Materials 0 and 2 still share a call although the one created between them has left the batch,
  // which makes two calls in total.
  materials[1]->SetTexture("_MainTex", Texture::White());
  Render();
  EXPECT_EQ(RenderSystem::Stats().DrawCalls, 2) << "a texture of its own splits the batch";
}

TEST_F(WorldDraw, CustomShaderReadsInstancedFloatsAndUniformOverrides) {
  Camera* cam = MakeCamera(10.0f);
  // Red from a per-instance float, green from a material uniform.
  auto shader = Shader::Create({"Test/Custom",
                                "out float v_Heat;\nvoid main() { v_Heat = _Heat; gl_Position = u_ViewProjection * "
                                "vec4(ObjectToWorld(a_Position), 1.0); }\n",
                                "in float v_Heat;\nuniform float _Green;\nvoid main() { o_Color = vec4(v_Heat, "
                                "_Green, 0.0, 1.0); }\n",
                                {{"_Heat", PropertyType::Float, glm::vec4(0.0f)}}});
  auto material = Material::Create(shader);
  // _Heat is in the shader's property list and travels per instance; _Green is a plain uniform, so
  // one value holds for a whole call.
  material->SetFloat("_Green", 0.5f);
  MeshRenderer* a = MakeRenderer(Meshes::Cube(), material, {-2, 0, 0});
  MeshRenderer* b = MakeRenderer(Meshes::Cube(), material, {2, 0, 0});
  a->Properties().SetFloat("_Heat", 1.0f);
  b->Properties().SetFloat("_Heat", 0.25f);
  FrameImage img = Render();
  EXPECT_EQ(RenderSystem::Stats().DrawCalls, 1);
  glm::ivec2 pa = PixelOf(*cam, {-2, 0, 0}), pb = PixelOf(*cam, {2, 0, 0});
  // Green 0.5 becomes 127.5, rounded to 128, and heat 0.25 becomes 63.75, rounded to 64.
  EXPECT_TRUE(Near(img.At(pa.x, pa.y), {255, 128, 0, 255}));
  EXPECT_TRUE(Near(img.At(pb.x, pb.y), {64, 128, 0, 255}));

  b->Properties().SetFloat("_Green", 1.0f); // not instanced: b draws on its own
  img = Render();
  EXPECT_EQ(RenderSystem::Stats().DrawCalls, 2);
  // The first cube must keep the material's 0.5; the override may not leak into its call.
  EXPECT_TRUE(Near(img.At(pa.x, pa.y), {255, 128, 0, 255}));
  EXPECT_TRUE(Near(img.At(pb.x, pb.y), {64, 255, 0, 255}));
}

// A program keeps a batch's uniforms for the next batch of the same state, but never past an
// override or into the next frame, when global properties may have changed.
TEST_F(WorldDraw, UniformsFollowOverridesAndGlobalsFromFrameToFrame) {
  Camera* cam = MakeCamera(10.0f);
  auto shader =
      Shader::Create({"Test/Globals",
                      "void main() { gl_Position = u_ViewProjection * vec4(ObjectToWorld(a_Position), 1.0); }\n",
                      "uniform float _Green;\nuniform float _TestBlue;\nvoid main() { o_Color = vec4(0.0, "
                      "_Green, _TestBlue, 1.0); }\n",
                      {}});
  auto material = Material::Create(shader);
  material->SetFloat("_Green", 0.5f);
  MakeRenderer(Meshes::Cube(), material, {-2, 0, 0});
  MeshRenderer* b = MakeRenderer(Meshes::Cube(), material, {2, 0, 0});
  // A different mesh gives a further batch with the same material, which would show a value left
  // over from the override on the second cube.
  MakeRenderer(Meshes::Sphere(), material, {0, 2, 0});
  b->Properties().SetFloat("_Green", 1.0f);
  const glm::ivec2 pa = PixelOf(*cam, {-2, 0, 0}), pb = PixelOf(*cam, {2, 0, 0}), pc = PixelOf(*cam, {0, 2, 0});
  Shader::SetGlobalFloat("_TestBlue", 0.0f);
  FrameImage img = Render();
  EXPECT_TRUE(Near(img.At(pa.x, pa.y), {0, 128, 0, 255}));
  EXPECT_TRUE(Near(img.At(pb.x, pb.y), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(img.At(pc.x, pc.y), {0, 128, 0, 255})) << "after the override, the material's own value";
  // Nothing on the material or renderers changes between the frames, so blue can reach 255 only if
  // the global is read again.
  Shader::SetGlobalFloat("_TestBlue", 1.0f);
  img = Render();
  EXPECT_TRUE(Near(img.At(pa.x, pa.y), {0, 128, 255, 255}));
  EXPECT_TRUE(Near(img.At(pc.x, pc.y), {0, 128, 255, 255}));
  // The global belongs to Shader and not to the scene, so it is put back by hand.
  Shader::SetGlobalFloat("_TestBlue", 0.0f);
}

// Lines blend over the frame, additive particles add to it, and both go in one call when their
// materials differ only in how they blend.
TEST_F(WorldDraw, LinesAndAdditiveParticlesShareACallAndBlendAsTheirMaterialsSay) {
  Camera* cam = MakeCamera(5.0f);
  auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(0, {-10, 0, 0});
  line->SetPosition(1, {10, 0, 0});
  // The line covers y from -0.25 to 0.25 and the particle y from 1 to 2, so neither blends over
  // the other's sample point.
  line->SetWidth(0.5f);
  line->SetColor({1, 0, 0, 0.5f});
  // Cloned because the default particle material is shared, and changing its mode would affect
  // other users.
  auto glow = Material::DefaultParticle()->Clone();
  glow->SetRenderMode(RenderMode::Additive);
  auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
  sparks->material = glow;
  // No emission over time and no speed: the single particle from Emit stays at the system's
  // position. The equal pairs below leave no spread in size or lifetime.
  sparks->rateOverTime = 0;
  sparks->looping = true;
  sparks->startSpeed = {0, 0};
  sparks->startSize = {1, 1};
  sparks->startLifetime = {100, 100};
  sparks->startColor = {0, 0.5f, 0, 0.5f};
  sparks->shape = ParticleShape::Point;
  sparks->GetTransform().SetPosition({0, 1.5f, 0});
  sparks->Emit(1);
  const FrameImage img = Render();
  EXPECT_EQ(RenderSystem::Stats().DrawCalls, 1);
  EXPECT_EQ(RenderSystem::Stats().Particles, 1);
  const glm::ivec2 onLine = PixelOf(*cam, {0, 0, 0}), onSpark = PixelOf(*cam, {0, 1.5f, 0});
  const glm::vec3 bg(Background);
  const auto bytes = [](glm::vec3 c) { return ToBytes(Color(c, 1.0f)); };
  // Half red over the background: (0.1, 0.1, 0.2) becomes (0.55, 0.05, 0.1).
  EXPECT_TRUE(Near(img.At(onLine.x, onLine.y), bytes(glm::mix(bg, glm::vec3(1, 0, 0), 0.5f)))) << "alpha-blended";
  // Additive light is scaled by alpha first: 0.5 * 0.5 adds 0.25 of green, and the background
  // stays at full strength.
  EXPECT_TRUE(Near(img.At(onSpark.x, onSpark.y), bytes(bg + glm::vec3(0, 0.25f, 0)))) << "additive";
  // This point is inside the particle's 1x1 quad but about 0.69 from its centre, beyond the radius
  // of 0.5.
  const glm::ivec2 corner = PixelOf(*cam, {0.49f, 1.99f, 0});
  EXPECT_TRUE(Near(img.At(corner.x, corner.y), BackgroundBytes())) << "a round particle leaves its corners";
}

TEST_F(WorldDraw, BrokenShaderIsReportedOnceAndDrawsMagenta) {
  MakeCamera();
  auto shader = Shader::Create({"Test/Broken", "void main() { gl_Position = nonsense; }\n", "void main() {}\n", {}});
  MakeRenderer(Meshes::Cube(), Material::Create(shader));
  // Capturing starts after Shader::Create, so the one error counted is logged while rendering. The
  // second Render proves that it is not repeated for each frame.
  LogCapture log;
  FrameImage img = Render();
  Render();
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Test/Broken"));
  EXPECT_TRUE(Near(img.At(Width / 2, Height / 2), {255, 0, 255, 255}));
}

TEST_F(WorldDraw, CamerasDrawInDepthOrderIntoTheirViewports) {
  Camera* left = MakeCamera();
  // Viewports are fractions of the window: at 320 pixels wide, this camera clears x 0 to 159 and
  // the overlay the rest. Either clear spilling over its viewport would spoil one of the two
  // samples.
  left->viewportRect = {0, 0, 0.5f, 1};
  left->backgroundColor = Colors::Red;
  Camera* overlay = MakeCamera();
  overlay->depth = 1;
  overlay->viewportRect = {0.5f, 0, 0.5f, 1};
  overlay->backgroundColor = Colors::Green;
  FrameImage img = Render();
  EXPECT_TRUE(Near(img.At(10, 10), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(img.At(Width - 10, 10), {0, 255, 0, 255}));
  // Adding a camera of higher depth does not take the main role away from the first one.
  EXPECT_EQ(Camera::Main(), left);
}
