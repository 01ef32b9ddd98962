#include "layout_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

#include "getItemPanelGroup.h"
#include "globals.h"

namespace layout {

namespace {

constexpr float kW = 480, kH = 320;
constexpr const char* kZonePicture = "img/sikaku.png";
// How far inside or outside a corner the finger lands: off the half units
// that rectangles are drawn at, so that no probe sits on another's edge.
constexpr float kNear = 0.75f;

struct Pt {
  float x = 0, y = 0;
};
// Corners of a rectangle on screen: top-left, top-right, bottom-right,
// bottom-left of the box before its turn.
using Quad = std::array<Pt, 4>;

Pt turned(Pt p, Pt pivot, float degrees) {
  const double r = degrees * M_PI / 180.0;
  const double c = std::cos(r), s = std::sin(r);
  const double dx = p.x - pivot.x, dy = p.y - pivot.y;
  // Clockwise on the screen, whose y runs down.
  return {static_cast<float>(pivot.x + c * dx - s * dy), static_cast<float>(pivot.y + s * dx + c * dy)};
}

Quad quadOf(const Box& b) {
  const Pt pivot = b.turn == Turn::AboutTopLeft ? Pt{b.left, b.top} : Pt{b.left + b.width / 2, b.top + b.height / 2};
  const Quad flat{Pt{b.left, b.top}, Pt{b.left + b.width, b.top}, Pt{b.left + b.width, b.top + b.height},
                  Pt{b.left, b.top + b.height}};
  Quad q;
  for (size_t i = 0; i < 4; ++i) q[i] = turned(flat[i], pivot, b.rotation);
  return q;
}

Quad quadOf(const eng::DisplayObject& o) {
  const eng::Transform t = o.worldTransform();
  const float l = o.boxLeft(), tp = o.boxTop();
  const std::array<Pt, 4> local{Pt{l, tp}, Pt{l + o.width, tp}, Pt{l + o.width, tp + o.height}, Pt{l, tp + o.height}};
  Quad q;
  for (size_t i = 0; i < 4; ++i) t.apply(local[i].x, local[i].y, q[i].x, q[i].y);
  return q;
}

Pt mid(const Quad& q) { return {(q[0].x + q[1].x + q[2].x + q[3].x) / 4, (q[0].y + q[1].y + q[2].y + q[3].y) / 4}; }

// A point near corner i, `along` units along one of the box's own edges
// from it and `across` units in from the other (negative: outside).
Pt nearCorner(const Quad& q, size_t i, float along, float across) {
  const Pt c = q[i], a = q[(i + 1) % 4], b = q[(i + 3) % 4];
  auto unit = [](Pt from, Pt to) {
    const float dx = to.x - from.x, dy = to.y - from.y, n = std::hypot(dx, dy);
    return n > 0 ? Pt{dx / n, dy / n} : Pt{};
  };
  const Pt u = unit(c, a), v = unit(c, b);
  return {c.x + along * u.x + across * v.x, c.y + along * u.y + across * v.y};
}

float cross(Pt o, Pt a, Pt b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// How far p lies inside the quad: its distance to the nearest edge,
// negative outside.
float depth(const Quad& q, Pt p) {
  const float winding = cross(q[0], q[1], q[2]) >= 0 ? 1.f : -1.f;
  float d = 1e9f;
  for (size_t i = 0; i < 4; ++i) {
    const Pt a = q[i], b = q[(i + 1) % 4];
    const float len = std::hypot(b.x - a.x, b.y - a.y);
    if (len > 0) d = std::min(d, winding * cross(a, b, p) / len);
  }
  return d;
}
// Inside or on the edge, as the engine's hit test counts it.
bool holds(const Quad& q, Pt p) { return depth(q, p) >= -1e-3f; }
// On the edge itself, where which of two neighbours takes it is a rounding.
bool onEdge(const Quad& q, Pt p) { return std::abs(depth(q, p)) < 0.01f; }

// The overlap of two convex quads (clipped polygon), empty when they only touch.
std::vector<Pt> overlap(const Quad& a, const Quad& b) {
  std::vector<Pt> poly(a.begin(), a.end());
  // Clip against each edge of b, taken in b's own winding.
  const float winding = cross(b[0], b[1], b[2]) >= 0 ? 1.f : -1.f;
  for (size_t i = 0; i < 4 && !poly.empty(); ++i) {
    const Pt e0 = b[i], e1 = b[(i + 1) % 4];
    std::vector<Pt> out;
    for (size_t j = 0; j < poly.size(); ++j) {
      const Pt p = poly[j], n = poly[(j + 1) % poly.size()];
      const float dp = winding * cross(e0, e1, p), dn = winding * cross(e0, e1, n);
      if (dp >= 0) out.push_back(p);
      if ((dp >= 0) != (dn >= 0)) {
        const float t = dp / (dp - dn);
        out.push_back({p.x + t * (n.x - p.x), p.y + t * (n.y - p.y)});
      }
    }
    poly = std::move(out);
  }
  return poly;
}

float area(const std::vector<Pt>& poly) {
  double a = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Pt p = poly[i], n = poly[(i + 1) % poly.size()];
    a += p.x * n.y - n.x * p.y;
  }
  return static_cast<float>(std::abs(a) / 2);
}

Pt centroid(const std::vector<Pt>& poly) {
  Pt c;
  for (const Pt& p : poly) c.x += p.x / poly.size(), c.y += p.y / poly.size();
  return c;
}

bool onScreen(Pt p) { return p.x >= 0 && p.y >= 0 && p.x < kW && p.y < kH; }
bool onScreen(const Quad& q) {
  float l = q[0].x, r = q[0].x, t = q[0].y, b = q[0].y;
  for (const Pt& p : q) l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
  return l < kW && r > 0 && t < kH && b > 0;
}

std::string num(double v) {
  double r = std::round(v * 100) / 100;
  if (r == 0) r = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", r);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

// A quad as its unturned box about the centre, and the turn.
std::string placeText(const Quad& q) {
  const Pt c = mid(q);
  const float w = std::hypot(q[1].x - q[0].x, q[1].y - q[0].y);
  const float h = std::hypot(q[3].x - q[0].x, q[3].y - q[0].y);
  double turn = std::atan2(q[1].y - q[0].y, q[1].x - q[0].x) * 180.0 / M_PI;
  std::string s = num(c.x - w / 2) + "," + num(c.y - h / 2) + "," + num(w) + "," + num(h);
  if (std::abs(turn) >= 0.005) s += " turned " + num(turn);
  return s;
}

// Quoted, with its line breaks written out, so that it stays on one line.
std::string inQuotes(const std::string& s) {
  std::string out = "\"";
  for (char c : s) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out + "\"";
}

bool listens(const eng::DisplayObject& o) { return o.kind == eng::Kind::Button || o.onTouch || o.onTap; }
bool takesTouch(const eng::DisplayObject& o) { return o.kind != eng::Kind::Group && listens(o) && o.takesInput(); }
bool shown(const eng::DisplayObject& o) { return o.visibleInTree() && o.worldAlpha() > 0; }
// A rectangle drawn nowhere but hit-testable (a guard strip) is a zone too.
bool seeThrough(const eng::DisplayObject& o) {
  return (o.kind == eng::Kind::Button && o.path == kZonePicture) ||
         (o.kind == eng::Kind::Rect && (o.fillOpacity == 0 || !shown(o)));
}
// Whether any of the object lies on the screen.
bool onScreen(const eng::DisplayObject& o);
bool drawn(const eng::DisplayObject& o) {
  if (!shown(o) || !onScreen(o)) return false;
  switch (o.kind) {
    case eng::Kind::Image:
    case eng::Kind::Button:
    case eng::Kind::Rect:
      return !seeThrough(o);
    case eng::Kind::Text:
      return !o.text.empty();
    case eng::Kind::Group:
      return false;
  }
  return false;
}

bool onScreen(const eng::DisplayObject& o) { return onScreen(quadOf(o)); }

std::string fillText(eng::Color c, int opacity) {
  return " fill " + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "/" +
         std::to_string(opacity);
}

// How a drawn or touched object reads, in the words of a row. `like` is the
// row it is held against, when there is one: it says how much to print.
std::string describe(const eng::DisplayObject& o, const Row* like) {
  std::string s;
  const bool takes = takesTouch(o);
  if (o.kind == eng::Kind::Text) {
    std::string begins = o.text;
    if (like && like->kind == Kind::Text && begins.size() > like->text.size()) begins.resize(like->text.size());
    s = "text " + inQuotes(begins) + " " + placeText(quadOf(o)) + " size " + num(o.fontSize);
  } else if (seeThrough(o)) {
    s = "zone " + o.name + " " + placeText(quadOf(o));
  } else if (o.kind == eng::Kind::Rect) {
    s = std::string(takes ? "cover " : "rect ") + o.name + " " + placeText(quadOf(o));
    if (like && like->fill) s += fillText(o.fill, o.fillOpacity);
  } else {
    s = takes ? "button " + o.name + " " + o.path : "pic " + o.path;
    s += " " + placeText(quadOf(o));
  }
  if (like && like->alpha) s += " alpha " + num(o.worldAlpha());
  return s;
}

std::string describe(const Row& r) {
  std::string s;
  const std::string place = placeText(quadOf(r.box));
  switch (r.kind) {
    case Kind::Zone:
      s = "zone " + r.name + " " + place;
      break;
    case Kind::Pic:
      s = "pic " + r.path + " " + place;
      break;
    case Kind::Button:
      s = "button " + r.name + " " + r.path + " " + place;
      break;
    case Kind::Cover:
      s = "cover " + r.name + " " + place;
      if (r.fill) s += fillText(*r.fill, r.fillOpacity);
      break;
    case Kind::Text:
      s = "text " + inQuotes(r.text) + " " + place + " size " + num(r.fontSize);
      break;
    case Kind::Message:
      s = "message " + inQuotes(r.text) + " " + place + " size " + num(r.fontSize);
      break;
    case Kind::Web:
      s = "web " + r.name + " " + place;
      break;
  }
  if (r.alpha) s += " alpha " + num(*r.alpha);
  return s;
}

std::string lines(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& l : v) s += l + "\n";
  return s;
}

void collect(const eng::Obj& o, std::vector<eng::Obj>& out) {
  if (o->removed()) return;
  if (o->kind != eng::Kind::Group) out.push_back(o);
  for (const auto& c : o->children()) collect(c, out);
}

bool inTree(const eng::DisplayObject* o, const eng::DisplayObject* group) {
  for (; o; o = o->parent())
    if (o == group) return true;
  return false;
}

// Where the shell's controls stand over every view.
struct Shell {
  std::string name;
  Box box;
};
const Shell kWebPlaces[] = {
    {"bannerAd", {70, 270, 480, 50}}, {"iconAd", {-5, 5, 78, 70}}, {"multiIconAd", {5, 260, 420, 60}}};
const Box kMenuButton{0, 65, 55, 55}, kPanelButton{0, 265, 55, 55};

bool webOnScreen(const eng::WebView& w) {
  return !w.removed && w.left < kW && w.top < kH && w.left + w.width > 0 && w.top + w.height > 0;
}

// A row that takes touches, with where it stands.
struct Taker {
  std::string id;  // what the probe reports
  Quad quad;
  const Row* row = nullptr;  // null for the shell's controls
  // Higher lies above: web views (3), then what lies over the group (2), the
  // table (1), and what lies under the group (0).
  int layer = 0;
  int order = 0;  // outside the table: later in the display lies above
};

class Checker {
 public:
  Checker(gametest::GameHarness& h, const eng::Obj& group, const Table& t, const std::string& state)
      : h_(h), group_(group), table_(t), state_(state) {}

  void run() {
    ASSERT_TRUE(group_ && !group_->removed()) << "nothing to check in state " << inQuotes(state_);
    for (const Row& r : table_)
      if (r.shownIn(state_)) shownRows_.push_back(&r);
    std::vector<eng::Obj> all;
    collect(group_, all);
    for (const eng::Obj& o : all) {
      if (drawn(*o)) drawnObjs_.push_back(o);
      if (takesTouch(*o) && onScreen(*o)) takingObjs_.push_back(o);
    }
    drawnOrder();
    takingSet();
    messages();
    webViews();
    shell();
    above();
    probes();
  }

 private:
  gametest::GameHarness& h_;
  const eng::Obj& group_;
  const Table& table_;
  const std::string& state_;
  std::vector<const Row*> shownRows_;
  std::vector<eng::Obj> drawnObjs_, takingObjs_;
  std::vector<Taker> takers_;
  std::map<std::string, std::set<std::string>> above_;  // zone -> zones it lies over, closed
  std::set<std::string> passing_;
  std::map<const eng::DisplayObject*, int> order_;
  int groupFirst_ = 0;
  std::set<const eng::DisplayObject*> context_;  // the shell's controls taken into the touches

  std::string where() const { return "state " + inQuotes(state_); }

  void drawnOrder() {
    std::vector<const Row*> rows;
    for (const Row* r : shownRows_)
      if (r->draws()) rows.push_back(r);
    std::vector<std::string> want, got;
    for (const Row* r : rows) want.push_back(describe(*r));
    for (size_t i = 0; i < drawnObjs_.size(); ++i)
      got.push_back(describe(*drawnObjs_[i], i < rows.size() ? rows[i] : nullptr));
    EXPECT_EQ(lines(want), lines(got)) << where() << ": what is drawn, bottom to top";
  }

  void takingSet() {
    std::vector<std::string> want, got;
    for (const Row* r : shownRows_)
      if (r->takes() && r->kind != Kind::Web) want.push_back(describe(*r));
    for (const eng::Obj& o : takingObjs_) {
      const Row* like = nullptr;
      for (const Row* r : shownRows_)
        if (r->takes() && r->name == o->name) like = r;
      got.push_back(describe(*o, like));
    }
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(lines(want), lines(got)) << where() << ": what takes touches";
  }

  void messages() {
    for (const Row* r : shownRows_) {
      if (r->kind != Kind::Message) continue;
      const eng::Obj& m = game::G().gameTextZone;
      ASSERT_TRUE(m);
      std::string got = "message " + inQuotes(m->text) + " " + placeText(quadOf(*m)) + " size " + num(m->fontSize);
      EXPECT_EQ(describe(*r), got) << where();
      EXPECT_EQ(m->type, "sceneMes") << where();
      EXPECT_TRUE(shown(*m)) << where() << ": the message bar is not shown";
      // Over its black backdrop across the top of the screen.
      const eng::Obj& back = game::G().gameTextBack;
      ASSERT_TRUE(back);
      EXPECT_EQ("backdrop 0,0,480,70", "backdrop " + placeText(quadOf(*back))) << where();
      EXPECT_TRUE(shown(*back)) << where() << ": the message's backdrop is not shown";
    }
  }

  void webViews() {
    for (const Row& r : table_) {
      if (r.kind != Kind::Web) continue;
      eng::Web w = h_.web().byName(r.name);
      const bool want = r.shownIn(state_);
      const bool on = w && webOnScreen(*w);
      EXPECT_EQ(want, on) << where() << ": web view " << r.name << (want ? " is not shown" : " is shown");
      if (want && on) {
        EXPECT_EQ(describe(r), "web " + r.name + " " + placeText(quadOf(Box{w->left, w->top, w->width, w->height})))
            << where();
      }
    }
  }

  // Where an object stands in the display, bottom first.
  void order() {
    int i = 0;
    std::function<void(const eng::Obj&)> walk = [&](const eng::Obj& o) {
      if (o->removed()) return;
      order_[o.get()] = i++;
      for (const auto& c : o->children()) walk(c);
    };
    walk(h_.engine().root);
    groupFirst_ = order_[group_.get()];
  }
  // Objects outside the group lie over or under all of it.
  int layerOf(const eng::DisplayObject* o) const {
    auto it = order_.find(o);
    return it != order_.end() && it->second < groupFirst_ ? 0 : 2;
  }

  // The shell's controls that take touches now, held to their places, and
  // the table's rows, as the touches will find them.
  void shell() {
    order();
    for (const auto& w : h_.web().all()) {
      if (!w || !webOnScreen(*w)) continue;
      const Shell* place = nullptr;
      for (const Shell& s : kWebPlaces)
        if (s.name == w->name) place = &s;
      const Box actual{w->left, w->top, w->width, w->height};
      if (!place) {
        takers_.push_back({"web " + w->name, quadOf(actual), nullptr, 3});
        continue;
      }
      EXPECT_EQ("web " + w->name + " " + placeText(quadOf(place->box)),
                "web " + w->name + " " + placeText(quadOf(actual)))
          << where();
      takers_.push_back({"web " + w->name, quadOf(place->box), nullptr, 3});
    }
    auto button = [&](const eng::Obj& b, const Box& box) {
      if (!b || inTree(b.get(), group_.get()) || !takesTouch(*b)) return;
      EXPECT_EQ("button " + b->name + " " + placeText(quadOf(box)), "button " + b->name + " " + placeText(quadOf(*b)))
          << where();
      takers_.push_back({b->name, quadOf(box), nullptr, layerOf(b.get())});
      context_.insert(b.get());
    };
    button(game::G().backToOpeningButton, kMenuButton);
    if (const auto& panel = game::G().itemPanelHandler) {
      button(panel->itemButton, kPanelButton);
      // The open strip, its items over its background, as it stands (the
      // panel's own table holds its places).
      if (panel->strip() && !inTree(panel->strip().get(), group_.get())) {
        std::vector<eng::Obj> strip;
        collect(panel->strip(), strip);
        for (const eng::Obj& o : strip)
          if (takesTouch(*o) && onScreen(*o)) {
            takers_.push_back({o->name, quadOf(*o), nullptr, layerOf(o.get()), order_[o.get()]});
            context_.insert(o.get());
          }
      }
    }
    for (const Row* r : shownRows_) {
      if (!r->takes() || r->kind == Kind::Web) continue;
      if (r->passes) {
        passing_.insert(r->name);
        continue;
      }
      takers_.push_back({r->name, quadOf(r->box), r, 1});
    }
  }

  void above() {
    std::vector<std::string> before;
    for (const Row* r : shownRows_) {
      for (const std::string& z : r->above) {
        if (z == kBelow) {
          above_[r->name].insert(before.begin(), before.end());
        } else {
          above_[r->name].insert(z);
        }
      }
      if (r->takes()) before.push_back(r->name);
    }
    // Over what lies over: closed under chains.
    for (bool grew = true; grew;) {
      grew = false;
      for (auto& [z, under] : above_) {
        std::set<std::string> more;
        for (const std::string& u : under)
          if (auto it = above_.find(u); it != above_.end()) more.insert(it->second.begin(), it->second.end());
        for (const std::string& m : more) grew = under.insert(m).second || grew;
      }
    }
  }
  bool lies(const Taker& a, const Taker& b) const {
    if (a.layer != b.layer) return a.layer > b.layer;
    if (!a.row || !b.row) return a.order > b.order;
    auto it = above_.find(a.id);
    return it != above_.end() && it->second.count(b.id);
  }

  // Which row the table says takes a touch at p, or "nothing".
  std::string expected(Pt p, std::string& why) const {
    std::vector<const Taker*> here;
    for (const Taker& t : takers_) {
      if (onEdge(t.quad, p)) return "";  // no probe on an edge
      if (holds(t.quad, p)) here.push_back(&t);
    }
    if (here.empty()) return "nothing";
    for (const Taker* t : here) {
      bool top = true;
      for (const Taker* u : here)
        if (u != t && !lies(*t, *u)) top = false;
      if (top) return t->id;
    }
    why = "the table does not say which of";
    for (const Taker* t : here) why += " " + t->id;
    why += " lies above at " + num(p.x) + "," + num(p.y);
    return "?";
  }

  // What a finger takes at p: a web view, else the topmost object that listens.
  std::string actual(Pt p) const {
    if (eng::Web w = h_.engine().webViewAt(p.x, p.y)) return "web " + w->name;
    for (const eng::Obj& o : h_.engine().hitList(p.x, p.y)) {
      if (!listens(*o)) continue;
      if (inTree(o.get(), group_.get()) && passing_.count(o->name)) continue;
      // What lies under the group is another table's, but for the shell's own controls.
      if (!inTree(o.get(), group_.get()) && layerOf(o.get()) == 0 && !context_.count(o.get())) continue;
      return o->name.empty() ? "an unnamed object" : o->name;
    }
    return "nothing";
  }

  void probe(Pt p, const std::string& what) {
    if (!onScreen(p)) return;
    std::string why;
    const std::string want = expected(p, why);
    if (want.empty()) return;
    if (want == "?") {
      ADD_FAILURE() << where() << ": " << what << ": " << why;
      return;
    }
    EXPECT_EQ(want, actual(p)) << where() << ": a touch " << what << " at " << num(p.x) << "," << num(p.y);
  }

  void probes() {
    for (const Taker& t : takers_) {
      if (!t.row) continue;
      const Quad& q = t.quad;
      probe(mid(q), "in the middle of " + t.id);
      const char* corners[] = {"top left", "top right", "bottom right", "bottom left"};
      const bool roomy = t.row->box.width > 3 * kNear && t.row->box.height > 3 * kNear;
      // Just outside each corner, past one edge and then past the other.
      for (size_t i = 0; i < 4; ++i) {
        const std::string corner = std::string(corners[i]) + " corner of " + t.id;
        if (roomy) probe(nearCorner(q, i, kNear, kNear), "just inside the " + corner);
        probe(nearCorner(q, i, kNear, -kNear), "just outside the " + corner);
        probe(nearCorner(q, i, -kNear, kNear), "just outside the " + corner);
      }
    }
    for (size_t i = 0; i < takers_.size(); ++i)
      for (size_t j = i + 1; j < takers_.size(); ++j) {
        const Taker &a = takers_[i], &b = takers_[j];
        if (!a.row || !b.row) continue;
        const auto both = overlap(a.quad, b.quad);
        if (both.size() < 3 || area(both) < 1) continue;
        probe(centroid(both), "in the middle of the overlap of " + a.id + " and " + b.id);
      }
  }
};

Row with(Row r, std::vector<std::string> Row::*field, std::initializer_list<const char*> v) {
  for (const char* s : v) (r.*field).push_back(s);
  return r;
}

}  // namespace

Row Row::in(std::initializer_list<const char*> s) const {
  Row r = with(*this, &Row::states, s);
  r.onlyIn = true;
  return r;
}
Row Row::in(const std::vector<std::string>& s) const {
  Row r = *this;
  r.states.insert(r.states.end(), s.begin(), s.end());
  r.onlyIn = true;
  return r;
}
Row Row::notIn(std::initializer_list<const char*> s) const { return with(*this, &Row::hiddenIn, s); }
Row Row::notIn(const std::vector<std::string>& s) const {
  Row r = *this;
  r.hiddenIn.insert(r.hiddenIn.end(), s.begin(), s.end());
  return r;
}
Row Row::over(std::initializer_list<const char*> zones) const { return with(*this, &Row::above, zones); }
Row Row::withAlpha(float a) const {
  Row r = *this;
  r.alpha = a;
  return r;
}
Row Row::filled(eng::Color c, int opacity) const {
  Row r = *this;
  r.fill = c;
  r.fillOpacity = opacity;
  return r;
}
Row Row::passing() const {
  Row r = *this;
  r.passes = true;
  return r;
}

bool Row::shownIn(const std::string& state) const {
  if (std::find(hiddenIn.begin(), hiddenIn.end(), state) != hiddenIn.end()) return false;
  return !onlyIn || std::find(states.begin(), states.end(), state) != states.end();
}

Row zone(const std::string& name, Box b) { return {.kind = Kind::Zone, .name = name, .box = b}; }
Row pic(const std::string& path, Box b) { return {.kind = Kind::Pic, .path = path, .box = b}; }
Row button(const std::string& name, const std::string& path, Box b) {
  return {.kind = Kind::Button, .name = name, .path = path, .box = b};
}
Row cover(const std::string& name, Box b) { return {.kind = Kind::Cover, .name = name, .box = b}; }
Row text(const std::string& begins, Box b, float fontSize) {
  return {.kind = Kind::Text, .text = begins, .box = b, .fontSize = fontSize};
}
Row message(const std::string& text, float offset, int lines) {
  return {.kind = Kind::Message,
          .text = text,
          .box = {kW / 2 + offset - 150, lines > 1 ? 10.f : 20.f, 300, 50},
          .fontSize = 16};
}
Row web(const std::string& name, Box b) { return {.kind = Kind::Web, .name = name, .box = b}; }
Row backArrow(float alpha, Box b) { return button("backArrow", "img/arrow_002.png", b).withAlpha(alpha); }
Box centred(float cx, float cy, float w, float h) { return {cx - w / 2, cy - h / 2, w, h}; }

void check(gametest::GameHarness& h, const eng::Obj& group, const Table& t, const std::string& state) {
  Checker(h, group, t, state).run();
}

void checkView(gametest::GameHarness& h, const Table& t, const std::string& state) {
  eng::View* v = h.engine().scenes.current();
  ASSERT_TRUE(v) << "no view is shown";
  check(h, v->group, t, state);
}

std::pair<float, float> middleOf(const Table& t, const std::string& name) {
  for (const Row& r : t)
    if (r.name == name) {
      const Pt p = mid(quadOf(r.box));
      return {p.x, p.y};
    }
  ADD_FAILURE() << "no row named " << name;
  return {-1, -1};
}

void tapAt(gametest::GameHarness& h, const Table& t, const std::string& name) {
  const auto [x, y] = middleOf(t, name);
  h.tap(x, y);
}

}  // namespace layout
