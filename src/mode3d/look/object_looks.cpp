/*
 * Generates meshes from coloured primitives and serves them by name. FindLook tries its cache
 * first; on a miss it takes the maker function from Catalog, runs it, shrinks and centres the mesh
 * and keeps the result, so a maker runs once per name. It changes a map shared by its callers, so
 * calls must not overlap on different threads.
 */
#include "mode3d/look/object_looks.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/gfx/mesh_shapes.h"

namespace mode3d {
namespace {

using engine::Color;
using engine::Mesh;

// An object stands some sixty pixels tall on screen: half the shapes' usual segments still read as round at that
// size, and the heap's sixty-odd objects stay few enough triangles for a software rasteriser's frame rate.
int Fewer(int segments, int least) { return std::max(std::min(segments, least), segments / 2); }
// Fewer halves a count but not below its floor: 24 slices become 12, while 12 would become 6 and
// are held at 8.
Mesh Sphere(float radius, int slices, int stacks) {
  return engine::SphereMesh(radius, Fewer(slices, 8), Fewer(stacks, 6));
}
Mesh Cylinder(float bottom, float top, float height, int segments) {
  // A request already under the floor passes unchanged: the cheese asks for 3 segments and must
  // get 3, or its wedge would turn into a prism with more sides.
  return engine::CylinderMesh(bottom, top, height, Fewer(segments, 6));
}
Mesh Cone(float radius, float height, int segments) { return engine::ConeMesh(radius, height, Fewer(segments, 6)); }
Mesh Torus(float major, float minor, int segments, int sides) {
  return engine::TorusMesh(major, minor, Fewer(segments, 10), Fewer(sides, 6));
}
Mesh Capsule(float radius, float height, int segments, int rings) {
  return engine::CapsuleMesh(radius, height, Fewer(segments, 6), Fewer(rings, 2));
}

// The rightmost factor reaches a point first: scale, then the turns about z, x and y, then the
// move. Scale therefore works along the shape's own axes, and a leaf is flattened before it is
// tilted.
glm::mat4 At(glm::vec3 p, glm::vec3 scale = glm::vec3(1), glm::vec3 eulerDegrees = glm::vec3(0)) {
  glm::mat4 m = glm::translate(glm::mat4(1), p);
  m = glm::rotate(m, glm::radians(eulerDegrees.y), {0, 1, 0});
  m = glm::rotate(m, glm::radians(eulerDegrees.x), {1, 0, 0});
  m = glm::rotate(m, glm::radians(eulerDegrees.z), {0, 0, 1});
  return glm::scale(m, scale);
}

Mesh Apple() {
  Mesh m;
  m.Append(Sphere(0.46f, 24, 16), At({0, 0, 0}, {1, 0.88f, 1}), Color::Rgb(0xE8322A));
  // The darker cap tops out at 0.36 + 0.16 * 0.35 = 0.416, just above the body's 0.46 * 0.88 =
  // 0.405, so it shows around the stem.
  m.Append(Sphere(0.16f, 12, 8), At({0, 0.36f, 0}, {1, 0.35f, 1}), Color::Rgb(0xB01E1A));
  m.Append(Cylinder(0.04f, 0.035f, 0.28f, 8), At({0.02f, 0.48f, 0}, glm::vec3(1), {0, 0, -12}), Color::Rgb(0x6B3A1E));
  m.Append(Sphere(0.15f, 12, 8), At({0.16f, 0.52f, 0}, {1.3f, 0.22f, 0.6f}, {0, 20, -25}), Color::Rgb(0x5FBF3A));
  return m;
}

Mesh Cheese() {
  Mesh m;
  // A wedge is a three-sided cylinder, faceted; the holes are darker dents on its faces.
  m.Append(engine::FlatShaded(Cylinder(0.62f, 0.62f, 0.42f, 3)), At({0, 0, 0}, {1, 1, 0.85f}), Color::Rgb(0xFFCB3D));
  const Color hole = Color::Rgb(0xE39B1C);
  // The wedge is 0.42 high about its middle, so its top face lies at y 0.21; these three dents are
  // centred on it, half sunk.
  m.Append(Sphere(0.09f, 10, 6), At({0.05f, 0.21f, 0.05f}, {1, 0.25f, 1}), hole);
  m.Append(Sphere(0.06f, 10, 6), At({-0.15f, 0.21f, -0.12f}, {1, 0.25f, 1}), hole);
  m.Append(Sphere(0.07f, 10, 6), At({-0.12f, 0.21f, 0.16f}, {1, 0.25f, 1}), hole);
  m.Append(Sphere(0.08f, 10, 6), At({0.32f, 0.02f, 0.19f}, {0.5f, 1, 1}, {0, -30, 0}), hole);
  return m;
}

Mesh Doughnut() {
  Mesh m;
  m.Append(Torus(0.3f, 0.17f, 28, 14), At({0, 0, 0}), Color::Rgb(0xE0A458));
  // The icing reaches 0.07 + 0.15 * 0.75 = 0.1825 against the dough's 0.17, while its rim at 0.45
  // * 1.02 = 0.459 stays inside the dough's 0.47, so it shows on the upper side alone.
  m.Append(Torus(0.3f, 0.15f, 28, 14), At({0, 0.07f, 0}, {1.02f, 0.75f, 1.02f}), Color::Rgb(0xFF79B0));
  const Color sprinkles[] = {Color::Rgb(0xFFFFFF), Color::Rgb(0x5CC8FF), Color::Rgb(0xFFE14D), Color::Rgb(0x8BE04A)};
  for (int i = 0; i < 10; ++i) {
    // Ten steps of 0.63 radians make about one full turn, and r goes through 0.24, 0.30 and 0.36
    // so that the sprinkles do not form a single ring.
    const float a = static_cast<float>(i) * 0.63f;
    const float r = 0.3f + ((i % 3) - 1) * 0.06f;
    m.Append(Capsule(0.018f, 0.09f, 6, 2),
             At({r * std::cos(a), 0.19f, r * std::sin(a)}, glm::vec3(1), {90, static_cast<float>(i) * 47, 0}),
             sprinkles[i % 4]);
  }
  return m;
}

Mesh Carrot() {
  Mesh m;
  m.Append(Cone(0.21f, 0.85f, 18), At({0, -0.1f, 0}, glm::vec3(1), {180, 0, 0}), Color::Rgb(0xFF8A1F));
  for (int i = 0; i < 4; ++i) {
    m.Append(Cylinder(0.025f, 0.025f, 0.16f, 6), At({0, 0.34f - i * 0.17f, 0}, glm::vec3(1)), Color::Rgb(0xE8701A));
  }
  m.Append(Sphere(0.2f, 14, 10), At({0, 0.33f, 0}, {1, 0.18f, 1}), Color::Rgb(0xFF9A33));
  for (int i = 0; i < 3; ++i) {
    const float a = static_cast<float>(i) * 120;
    // The right-hand At lifts the leaf along its own axis before the left-hand one tilts it by 18
    // degrees and turns it by a, which is in degrees as At expects.
    m.Append(Cone(0.07f, 0.34f, 8), At({0, 0.48f, 0}, glm::vec3(1), {18, a, 0}) * At({0, 0.06f, 0}),
             Color::Rgb(0x4FB52C));
  }
  return m;
}

Mesh Can() {
  Mesh m;
  m.Append(Cylinder(0.3f, 0.3f, 0.66f, 24), At({0, 0, 0}), Color::Rgb(0xCFD5DE));
  // Each band is slightly wider than the one it covers (0.3, 0.306, 0.308), since walls at the
  // same radius would compete for the same depth and flicker.
  m.Append(Cylinder(0.306f, 0.306f, 0.42f, 24), At({0, -0.01f, 0}), Color::Rgb(0x2A8FE8));
  m.Append(Cylinder(0.308f, 0.308f, 0.06f, 24), At({0, 0.1f, 0}), Color::Rgb(0xFFFFFF));
  m.Append(Torus(0.29f, 0.025f, 24, 8), At({0, 0.33f, 0}), Color::Rgb(0xB7BEC9));
  m.Append(Torus(0.29f, 0.025f, 24, 8), At({0, -0.33f, 0}), Color::Rgb(0xB7BEC9));
  return m;
}

Mesh Cookie() {
  Mesh m;
  m.Append(Cylinder(0.44f, 0.42f, 0.15f, 26), At({0, 0, 0}), Color::Rgb(0xD49A55));
  m.Append(Torus(0.42f, 0.055f, 26, 8), At({0, 0, 0}), Color::Rgb(0xC88A45));
  const glm::vec2 chips[] = {{0.1f, 0.12f},    {-0.2f, 0.05f},  {0.22f, -0.15f},
                             {-0.05f, -0.25f}, {-0.15f, 0.26f}, {0.28f, 0.16f}};
  for (const auto& c : chips) {
    // c holds x and z; 0.075 is the top of the 0.15 high disc, so the lower half of each chip is
    // buried.
    m.Append(Sphere(0.06f, 8, 6), At({c.x, 0.075f, c.y}, {1, 0.6f, 1}), Color::Rgb(0x4A2614));
  }
  return m;
}

Mesh Egg() {
  Mesh m;
  m.Append(Sphere(0.31f, 22, 16), At({0, 0, 0}, {1, 1.3f, 1}), Color::Rgb(0xFFF4E0));
  return m;
}

Mesh Grapes() {
  Mesh m;
  const glm::vec3 berries[] = {{0, 0.25f, 0},         {0.17f, 0.2f, 0.05f},   {-0.16f, 0.2f, -0.04f},
                               {0.02f, 0.18f, 0.17f}, {0.0f, 0.2f, -0.17f},   {0.1f, 0.03f, 0.1f},
                               {-0.1f, 0.03f, 0.08f}, {0.05f, 0.04f, -0.12f}, {-0.02f, -0.13f, 0.02f}};
  for (const auto& b : berries) m.Append(Sphere(0.135f, 14, 10), At(b), Color::Rgb(0x8A4FD8));
  m.Append(Cylinder(0.025f, 0.025f, 0.2f, 6), At({0, 0.43f, 0}), Color::Rgb(0x6B3A1E));
  m.Append(Sphere(0.16f, 12, 8), At({0.1f, 0.42f, 0}, {1.2f, 0.2f, 0.8f}, {0, 0, -20}), Color::Rgb(0x5FBF3A));
  return m;
}

Mesh Broccoli() {
  Mesh m;
  m.Append(Cylinder(0.12f, 0.09f, 0.42f, 12), At({0, -0.16f, 0}), Color::Rgb(0xA9DB74));
  const glm::vec3 florets[] = {
      {0, 0.18f, 0}, {0.17f, 0.1f, 0.05f}, {-0.16f, 0.1f, -0.05f}, {0.03f, 0.1f, 0.17f}, {-0.02f, 0.1f, -0.17f}};
  for (const auto& f : florets) m.Append(Sphere(0.17f, 12, 9), At(f), Color::Rgb(0x3E9A2C));
  return m;
}

Mesh Key() {
  Mesh m;
  const Color gold = Color::Rgb(0xFFC531);
  // A torus lies flat as generated; the quarter turn about x stands it in the xy plane, where the
  // shaft and the bits are.
  m.Append(Torus(0.16f, 0.055f, 20, 10), At({-0.28f, 0, 0}, glm::vec3(1), {90, 0, 0}), gold);
  m.Append(Cylinder(0.05f, 0.05f, 0.55f, 10), At({0.1f, 0, 0}, glm::vec3(1), {0, 0, 90}), gold);
  m.Append(engine::BoxMesh({0.08f, 0.16f, 0.08f}), At({0.3f, -0.09f, 0}), gold);
  m.Append(engine::BoxMesh({0.08f, 0.12f, 0.08f}), At({0.16f, -0.07f, 0}), gold);
  return m;
}

Mesh Funnel() {
  Mesh m;
  const Color wood = Color::Rgb(0xB86A2C), glass = Color::Rgb(0x9FE3FF), sand = Color::Rgb(0xFFD27A);
  m.Append(Cylinder(0.3f, 0.3f, 0.08f, 20), At({0, 0.38f, 0}), wood);
  m.Append(Cylinder(0.3f, 0.3f, 0.08f, 20), At({0, -0.38f, 0}), wood);
  // Both halves are 0.34 high and centred 0.17 from the middle, so their narrow ends meet at y 0
  // and their wide ends touch the caps at 0.38 - 0.04 = 0.34.
  m.Append(Cylinder(0.05f, 0.22f, 0.34f, 18), At({0, 0.17f, 0}), glass);
  m.Append(Cylinder(0.22f, 0.05f, 0.34f, 18), At({0, -0.17f, 0}), glass);
  m.Append(Cone(0.17f, 0.16f, 14), At({0, -0.26f, 0}), sand);
  for (int i = 0; i < 3; ++i) {
    const float a = glm::radians(static_cast<float>(i) * 120 + 30);
    // Posts at 30, 150 and 270 degrees; at 0.26 from the axis they clear the glass (0.22) and stay
    // under the caps (0.3).
    m.Append(Cylinder(0.025f, 0.025f, 0.7f, 6), At({0.26f * std::cos(a), 0, 0.26f * std::sin(a)}), wood);
  }
  return m;
}

Mesh Rocket() {
  Mesh m;
  m.Append(Capsule(0.17f, 0.8f, 18, 5), At({0, 0, 0}), Color::Rgb(0xF4F1EA));
  m.Append(Cone(0.17f, 0.3f, 18), At({0, 0.4f, 0}), Color::Rgb(0xE8423A));
  m.Append(Sphere(0.075f, 12, 8), At({0, 0.12f, -0.15f}, {1, 1, 0.5f}), Color::Rgb(0x2A92EE));
  for (int i = 0; i < 3; ++i) {
    // Each fin is pushed 0.19 out from the axis, then turned. Being 0.18 deep it spans 0.10 to
    // 0.28, so its root is sunk in the body of radius 0.17.
    m.Append(engine::BoxMesh({0.04f, 0.26f, 0.18f}),
             At({0, -0.27f, 0}, glm::vec3(1), {0, static_cast<float>(i) * 120, 0}) * At({0, 0, 0.19f}),
             Color::Rgb(0xE8423A));
  }
  m.Append(Cone(0.1f, 0.16f, 12), At({0, -0.45f, 0}, glm::vec3(1), {180, 0, 0}), Color::Rgb(0xFFB23C));
  return m;
}

// Holds a function, not a mesh, so listing a look costs nothing until it is asked for. The sprite
// can differ from the look's name: funnel shows "hourglass" and rocket "lightning".
struct Entry {
  Mesh (*make)();
  const char* sprite;
};

const std::map<std::string, Entry, std::less<>>& Catalog() {
  static const std::map<std::string, Entry, std::less<>> catalog{
      {"apple", {Apple, "apple"}},    {"cheese", {Cheese, "cheese"}},        {"doughnut", {Doughnut, "doughnut"}},
      {"carrot", {Carrot, "carrot"}}, {"canned_food", {Can, "canned_food"}}, {"cookie", {Cookie, "cookie"}},
      {"egg", {Egg, "egg"}},          {"grapes", {Grapes, "grapes"}},        {"broccoli", {Broccoli, "broccoli"}},
      {"key", {Key, "key"}},          {"funnel", {Funnel, "hourglass"}},     {"rocket", {Rocket, "lightning"}},
  };
  return catalog;
}

}  // namespace

const ObjectLook* FindLook(std::string_view name) {
  static std::map<std::string, ObjectLook, std::less<>> made;
  if (auto it = made.find(name); it != made.end()) return &it->second;
  const auto& catalog = Catalog();
  auto entry = catalog.find(name);
  // Misses are not cached; an unknown name is looked up again on the next call and answers null
  // again.
  if (entry == catalog.end()) return nullptr;
  Mesh mesh;
  // Drawn at a size that lets sixty of them lie in the crate two or three deep.
  mesh.Append(entry->second.make(), glm::scale(glm::mat4(1), glm::vec3(0.85f)));
  // Objects turn about the middle of their bounds, which is also where their body's centre lies.
  mesh.Translate(-mesh.Bounds().Center());
  mesh.Finish();
  ObjectLook look;
  look.name = entry->first;
  look.sprite = entry->second.sprite;
  // Read after centring, so it is minus half the height: for the egg -(0.31 * 1.3 * 0.85), about
  // -0.343.
  look.bottom = mesh.Bounds().min.y;
  // The mesh is moved away here, so its bounds have to be read before.
  look.mesh = std::make_shared<const Mesh>(std::move(mesh));
  // Inserting into a std::map does not move its other entries and nothing is erased, so pointers
  // handed out earlier stay valid.
  return &made.emplace(entry->first, std::move(look)).first->second;
}

}  // namespace mode3d
