/*
 * Checks meshes, materials, shaders, fonts, UTF-8 decoding and sprite atlases through their public
 * results, with no render fixture. Meshes are tested by pairing up their edges and summing their
 * volume, materials by comparing batch keys, and the others by measured values and by the
 * exceptions that bad input raises. Shaders and atlases are found again by name, so what a test
 * registers is shared state, and the atlas test clears its own.
 */
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Meshes.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Utf8.h"

#include <gtest/gtest.h>
#include <map>

using namespace Engine;

namespace {
// Every edge of a closed, consistently wound mesh is used once in each direction.
void ExpectClosed(const Mesh& mesh) {
  // Rounds to a thousandth of a unit, so vertices repeated at one corner for the sake of other
  // attributes count as the same point.
  auto key = [](const glm::vec3& p) { return glm::ivec3(glm::round(p * 1000.0f)); };
  auto less = [](const glm::ivec3& a, const glm::ivec3& b) {
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
  };
  // Orders edges by start point and, where these are equal, by end point. The map needs a strict
  // ordering, and glm vectors bring no operator< of their own.
  auto edgeLess = [&](const std::pair<glm::ivec3, glm::ivec3>& a, const std::pair<glm::ivec3, glm::ivec3>& b) {
    return less(a.first, b.first) || (!less(b.first, a.first) && less(a.second, b.second));
  };
  std::map<std::pair<glm::ivec3, glm::ivec3>, int, decltype(edgeLess)> edges(edgeLess);
  const auto& v = mesh.Vertices();
  const auto& idx = mesh.Indices();
  float volume = 0.0f;
  for (size_t t = 0; t < idx.size(); t += 3) {
    const glm::vec3 a = v[idx[t]].Position, b = v[idx[t + 1]].Position, c = v[idx[t + 2]].Position;
    // The signed volume of the tetrahedron between the origin and this triangle. Over a closed
    // mesh the sum is the enclosed volume, positive when the faces wind outward; a unit cube gives
    // 1.
    volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
    // The modulo closes the triangle: its edges run 0 to 1, 1 to 2 and 2 to 0.
    for (int e = 0; e < 3; ++e)
      ++edges[{key(v[idx[t + size_t(e)]].Position), key(v[idx[t + size_t(e + 1) % 3]].Position)}];
  }
  // Neighbouring triangles with the same winding walk their shared edge in opposite directions, so
  // each directed edge occurs once and has its reverse in the map.
  for (const auto& [edge, count] : edges) {
    EXPECT_EQ(count, 1) << mesh.Name() << ": an edge is used twice the same way";
    EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << mesh.Name() << ": an open edge";
  }
  EXPECT_GT(volume, 0.5f) << mesh.Name() << " winds inwards";
}
} // namespace

TEST(Meshes, BlocksAreClosedAndWoundOutward) {
  ExpectClosed(*Meshes::Cube());
  ExpectClosed(*Meshes::BevelledBlock());
  EXPECT_EQ(Meshes::Cube()->LocalBounds().Extents(), glm::vec3(0.5f));
  EXPECT_EQ(Meshes::Capsule()->LocalBounds().Extents(), glm::vec3(0.5f, 1.0f, 0.5f));
  // The same pointer twice: a built-in mesh is shared, not built for each caller.
  EXPECT_EQ(Meshes::Sphere().get(), Meshes::Sphere().get());
}

TEST(Meshes, BadGeometryIsRefused) {
  // In turn: two indices do not make a triangle, index 1 lies past the only vertex, and a range of
  // six asks for more than the three indices there are.
  EXPECT_THROW(Mesh("x", {Vertex{}}, {0, 0}), std::invalid_argument);
  EXPECT_THROW(Mesh("x", {Vertex{}}, {0, 0, 1}), std::invalid_argument);
  EXPECT_THROW(Mesh("x", {Vertex{}}, {0, 0, 0}, {{0, 6}}), std::invalid_argument);
}

TEST(Materials, ClonesBatchTogetherUntilANonInstancedPropertyDiffers) {
  auto original = Material::Create(Shader::Lit());
  auto clone = original->Clone();
  EXPECT_EQ(clone->BatchKey(), original->BatchKey());
  // Color and texture offset are instanced and stay out of the key, so the clone still batches
  // with the original. _Glossiness further down is a uniform and splits them.
  clone->SetColor("_Color", Colors::Red);
  clone->SetTextureOffset("_MainTex", {0, 0.5f});
  EXPECT_EQ(clone->BatchKey(), original->BatchKey());
  EXPECT_EQ(clone->GetTextureOffset("_MainTex"), glm::vec2(0, 0.5f));
  EXPECT_EQ(clone->GetTextureScale("_MainTex"), glm::vec2(1, 1));
  // Writing to the clone leaves the original's own values alone.
  EXPECT_EQ(original->GetColor("_Color"), Colors::White);
  clone->SetFloat("_Glossiness", 0.5f);
  EXPECT_NE(clone->BatchKey(), original->BatchKey());
  EXPECT_EQ(original->GetVector("_EmissionColor"), glm::vec4(0, 0, 0, 1)); // the shader's default
  clone->SetFloat("_Glossiness", 0.0f);
  EXPECT_NE(clone->BatchKey(), original->BatchKey()) << "a uniform set to zero is still set";
}

// The key follows what the draw depends on, not which material asks.
TEST(Materials, MaterialsMadeApartShareAKeyWhileTheirStateIsEqual) {
  auto a = Material::Create(Shader::Lit(), "A");
  auto b = Material::Create(Shader::Lit(), "B");
  // Two different instanced properties, one on each material, leave the keys equal.
  a->SetColor("_Color", Colors::Red);
  b->SetColor("_EmissionColor", Colors::Blue);
  EXPECT_EQ(a->BatchKey(), b->BatchKey());
  EXPECT_NE(a->BatchKey(), Material::Create(Shader::Unlit())->BatchKey());
  a->SetFloat("_Glow", 0.5f);
  b->SetFloat("_Glow", 0.25f);
  EXPECT_NE(a->BatchKey(), b->BatchKey());
  // Once the uniforms agree the keys meet again, so a key must reflect the present state and not
  // the history of changes. Cull mode below behaves the same way.
  b->SetFloat("_Glow", 0.5f);
  EXPECT_EQ(a->BatchKey(), b->BatchKey());
  a->SetCull(CullMode::Off);
  EXPECT_NE(a->BatchKey(), b->BatchKey());
  b->SetCull(CullMode::Off);
  EXPECT_EQ(a->BatchKey(), b->BatchKey());
  a->SetRenderMode(RenderMode::Additive);
  b->SetRenderMode(RenderMode::Transparent);
  EXPECT_NE(a->BatchKey(), b->BatchKey());
}

TEST(Materials, ShaderDeclarationsAreChecked) {
  const std::string body = "void main() {}\n";
  // Refused in turn: an empty name, a property declared twice, a reserved property name, and
  // instanced properties on a shader with sprite input.
  EXPECT_THROW(Shader::Create({"", body, body, {}}), std::invalid_argument);
  EXPECT_THROW(Shader::Create({"Twice", body, body, {{"_A"}, {"_A"}}}), std::invalid_argument);
  EXPECT_THROW(Shader::Create({"Reserved", body, body, {{"u_Time"}}}), std::invalid_argument);
  EXPECT_THROW(Shader::Create({"Lines", body, body, {{"_A"}}, VertexInput::Sprite}), std::invalid_argument);
  // Nine instanced properties are more than a shader may declare.
  std::vector<InstancedProperty> many(9);
  for (size_t i = 0; i < many.size(); ++i) many[i].Name = "_P" + std::to_string(i);
  EXPECT_THROW(Shader::Create({"Many", body, body, many}), std::invalid_argument);
  auto ok = Shader::Create({"Test/Fine", body, body, {{"_Crack", PropertyType::Float}}});
  EXPECT_EQ(Shader::Find("Test/Fine"), ok);
  EXPECT_EQ(ok->InstancedIndex("_Crack"), 0);
  EXPECT_EQ(ok->InstanceFloats(), 20u);
}

TEST(Fonts, MeasureLinesKerningAndFallback) {
  const Font& font = *Font::Regular();
  const float px = 20.0f;
  EXPECT_EQ(font.Measure("", px), glm::vec2(0.0f));
  const glm::vec2 one = font.Measure("Drill", px);
  const glm::vec2 two = font.Measure("Drill\nDrill", px);
  // The width is that of the widest line, and each line adds one line height.
  EXPECT_FLOAT_EQ(two.x, one.x);
  EXPECT_FLOAT_EQ(two.y, 2 * one.y);
  EXPECT_FLOAT_EQ(one.y, font.LineHeight(px));
  EXPECT_NEAR(font.Measure("Drill", 2 * px).x, 2 * one.x, 1e-3f);
  // Kerning pulls A and V together, so the pair is narrower than the two letters measured apart.
  EXPECT_LT(font.Kerning('A', 'V', px), 0.0f);
  EXPECT_LT(font.LineWidth("AV", px), font.LineWidth("A", px) + font.LineWidth("V", px));
  EXPECT_TRUE(font.HasGlyph(U'é'));
  // The bytes E4 B8 AD measured below are the UTF-8 form of this same character.
  EXPECT_FALSE(font.HasGlyph(U'\u4E2D'));
  EXPECT_FLOAT_EQ(font.LineWidth("\xE4\xB8\xAD", px), font.LineWidth("?", px)); // unknown draws as '?'
  EXPECT_GT(Font::Bold()->LineWidth("Drill", px), one.x);
}

TEST(Fonts, MissingFileIsAClearError) {
  // Caught by hand, since the message has to name the path; FAIL covers the case where nothing is
  // thrown.
  try {
    Font("Nope", "/no/such/font.ttf");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/no/such/font.ttf"), std::string::npos);
  }
}

TEST(Utf8, DecodesAndSurvivesBrokenBytes) {
  // Characters of one, two, three and four bytes, then a lead byte cut off by the end of the text.
  const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xC3";
  std::vector<char32_t> out;
  // DecodeUtf8 moves i itself, so it has to advance on broken bytes too or this loop would not
  // end.
  for (size_t i = 0; i < text.size();) out.push_back(DecodeUtf8(text, i));
  EXPECT_EQ(out, (std::vector<char32_t>{U'a', U'é', U'€', U'\U0001F600', 0xFFFD}));
  size_t i = 0;
  // E2 announces three bytes, but the bracket cannot continue it. Only the bad byte is used up, i
  // = 1, so the bracket is still there to be decoded.
  EXPECT_EQ(DecodeUtf8("\xE2(x", i), char32_t(0xFFFD));
  EXPECT_EQ(i, 1u);
}

TEST(SpriteAtlases, RegionsAreCheckedAndFoundByName) {
  std::vector<uint8_t> px(8 * 8 * 4, 255);
  // The region starts at 4 and is 8 wide, so it ends at 12 in an atlas of 8. The next call is
  // refused for using one name twice.
  EXPECT_THROW(SpriteAtlas::Register("A", 8, 8, px, {{"Out", 4, 4, 8, 8}}), std::invalid_argument);
  EXPECT_THROW(SpriteAtlas::Register("A", 8, 8, px, {{"X", 0, 0, 2, 2}, {"X", 2, 2, 2, 2}}), std::invalid_argument);
  auto atlas = SpriteAtlas::Register("A", 8, 8, px, {{"Half", 0, 4, 8, 4}});
  const Sprite* half = SpriteAtlas::FindSprite("Half");
  ASSERT_NE(half, nullptr);
  // UVs are pixels divided by the atlas size: y = 4 / 8 and height = 4 / 8 give 0.5, and width = 8
  // / 8 gives 1.
  EXPECT_EQ(half->UV, (Rect{0, 0.5f, 1, 0.5f}));
  EXPECT_EQ(SpriteAtlas::FindSprite("None"), nullptr);
  SpriteAtlas::Clear();
  EXPECT_EQ(SpriteAtlas::Find("A"), nullptr);
}
