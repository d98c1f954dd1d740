#include "ui/station/ShownLayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Platform.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/station/ShownLayoutCheckContrast.h"
#include "ui/station/ShownLayoutExemptions.h"
#include "ui/station/UIStation.h"

namespace {

using engine::GameObject;
using engine::Rect;

// Below this a label or a picture is not seen (a fade, a faint glow).
constexpr float kSeen = 0.5f;
// How far, in screen pixels, letters may stray before it shows.
constexpr float kSlack = 1.0f;
// A picture this much of the screen covers everything drawn before it.
constexpr float kWholeScreen = 0.9f;
// A picture within this many pixels around a button is its own decoration (a frame, a ring).
constexpr float kDecoration = 8.0f;
// How far, as a share of its font size, letters may reach out of their own box.
constexpr float kOwnBoxSlack = 0.2f;
// Below this contrast ratio against what lies under it a label is not read.
constexpr float kLeastContrast = 3.0f;
// A label is read for contrast when at least this share of its letters' box shows.
constexpr float kReadShare = 0.5f;

// The frame drawn for the next check, if any.
engine::Image& SeenFrame() {
    static engine::Image frame;
    return frame;
}

struct Box {
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    bool Empty() const { return right <= left || top <= bottom; }
    float Area() const { return Empty() ? 0.0f : (right - left) * (top - bottom); }
    void Add(float x, float y) {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
};

Box FromRect(const Rect& rect) {
    return {rect.XMin(), rect.YMin(), rect.XMax(), rect.YMax()};
}

Rect ToRect(const Box& box) {
    return {box.left, box.bottom, box.right - box.left, box.top - box.bottom};
}

Box Clipped(Box box, const std::optional<Rect>& clip) {
    if (!clip)
        return box;
    box.left = std::max(box.left, clip->XMin());
    box.right = std::min(box.right, clip->XMax());
    box.bottom = std::max(box.bottom, clip->YMin());
    box.top = std::min(box.top, clip->YMax());
    return box;
}

// How far two boxes overlap, in the smaller of the two directions (0 when apart or touching).
float Overlap(const Box& a, const Box& b) {
    const float x = std::min(a.right, b.right) - std::max(a.left, b.left);
    const float y = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
    return std::max(0.0f, std::min(x, y));
}

// How far `inner` reaches out of `outer` on its worst side (0 when inside).
float Outside(const Box& inner, const Box& outer) {
    return std::max({outer.left - inner.left, inner.right - outer.right, outer.bottom - inner.bottom,
                     inner.top - outer.top, 0.0f});
}

enum class Kind { Label, Button, Picture };

struct Element {
    Kind kind;
    const GameObject* object;
    Box box;
    // The picture the element lies on (the nearest one above it), or none: the screen.
    int panel = -1;
    // Every picture above it, nearest last.
    std::vector<int> pictures;
    std::string text;
    // The panel opened over the screen that the element lies on, if any.
    const GameObject* overlay = nullptr;
    // A label that shows fewer letters than its text holds.
    bool cut = false;
    // A label whose letters reach out of its own box, or that a mask cuts.
    bool overflows = false;
    bool masked = false;
    // A label's text, where it lies on the screen and how faded, and all of its letters' box (a mask
    // may show part of it).
    engine::ui::Text* label = nullptr;
    Box whole{};
    engine::Matrix4x4 screenFromLocal{};
    float alpha = 1.0f;
    bool beneath = false;  // under a picture over the whole screen
};

// A mask above the objects the walk visits: its screen rectangle, open along the axes its scrolling
// list moves on (rows come and go at those edges).
struct Clip {
    const GameObject* object;
    Box box;
};

// The mask's rectangle as it cuts what it holds: a scrolling list's view cuts its rows only across
// the way it scrolls.
Box ClipOf(const GameObject& object, Box box) {
    const engine::ui::ScrollRect* scroll = object.GetComponent<engine::ui::ScrollRect>();
    if (scroll == nullptr && object.Parent() != nullptr) {
        scroll = object.Parent()->GetComponent<engine::ui::ScrollRect>();
        if (scroll != nullptr && &scroll->Viewport() != object.GetRectTransform())
            scroll = nullptr;
    }
    if (scroll == nullptr)
        return box;
    if (scroll->Horizontal()) {
        box.left = -1e9f;
        box.right = 1e9f;
    }
    if (scroll->Vertical()) {
        box.bottom = -1e9f;
        box.top = 1e9f;
    }
    return box;
}

bool Clips(const GameObject& object) {
    const auto* mask = object.GetComponent<engine::ui::Mask>();
    const auto* rectMask = object.GetComponent<engine::ui::RectMask2D>();
    return (mask != nullptr && mask->Enabled()) || (rectMask != nullptr && rectMask->Enabled());
}

// The letters' ink on the screen.
Box InkOf(engine::ui::Text& text, const engine::Matrix4x4& screenFromLocal) {
    Box box;
    engine::Font& font = text.UsedFont();
    for (const engine::LaidOutCharacter& c : text.Layout().characters) {
        const std::optional<engine::GlyphBitmap> glyph = font.Render(c.codepoint, c.fontSize, c.bold);
        if (!glyph || glyph->image.Empty())
            continue;
        const Rect onScreen =
            engine::ui::CanvasTraversal::ScreenBounds(glyph->PlacedAt(c.pen), screenFromLocal);
        box.Add(onScreen.XMin(), onScreen.YMin());
        box.Add(onScreen.XMax(), onScreen.YMax());
    }
    return box;
}

// Whether the laid-out letters are fewer than the text's (its box drops some).
bool CutShort(engine::ui::Text& text) {
    size_t letters = 0;
    for (char32_t c : engine::RichText::StripTags(text.GetText())) {
        if (c != U' ' && c != U'\n' && c != U'\t' && c != U'\u3000')
            ++letters;
    }
    size_t shown = 0;
    for (const engine::LaidOutCharacter& c : text.Layout().characters) {
        if (c.codepoint != U' ' && c.codepoint != U'\n' && c.codepoint != U'\t' && c.codepoint != U'\u3000')
            ++shown;
    }
    return shown < letters;
}

std::string OneDecimal(float value) {
    const int tenths = static_cast<int>(std::lround(value * 10.0f));
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t'; });
}

std::string PathOf(const GameObject& object, const GameObject& root) {
    std::string path = object.Name();
    for (const GameObject* at = object.Parent(); at != nullptr && at != &root; at = at->Parent())
        path = at->Name() + "/" + path;
    return path;
}

// The drawn graphic of an object (a picture), if it is seen.
const engine::ui::Graphic* PictureOf(const GameObject& object, float alpha) {
    const engine::ui::Graphic* graphic = object.GetComponent<engine::ui::Image>();
    if (graphic == nullptr)
        graphic = object.GetComponent<engine::ui::RawImage>();
    if (graphic == nullptr || !graphic->Enabled())
        return nullptr;
    if (const auto* mask = object.GetComponent<engine::ui::Mask>();
        mask != nullptr && !mask->ShowMaskGraphic())
        return nullptr;
    return graphic->DrawColor().a * alpha >= kSeen ? graphic : nullptr;
}

class Checker {
public:
    // Paths are named from `named` down (the root, or what holds it).
    Checker(const GameObject& named, std::string name, Rect screen, const engine::Image& frame)
        : root_(named), name_(std::move(name)), screen_(FromRect(screen)), frame_(frame) {}

    void Visit(GameObject& object, const engine::ui::CanvasNodeState& state) {
        // The pictures above this object: drop those the walk has left.
        while (!open_.empty() && !IsAncestor(*elements_[static_cast<size_t>(open_.back())].object, object))
            open_.pop_back();
        if (overlay_ != nullptr && !IsAncestor(*overlay_, object))
            overlay_ = nullptr;
        if (overlay_ == nullptr && ShownLayoutExemptions::IsOverlay(name_, object.Name()))
            overlay_ = &object;
        while (!clips_.empty() && !IsAncestor(*clips_.back().object, object))
            clips_.pop_back();
        engine::RectTransform* rect = object.GetRectTransform();
        if (rect == nullptr)
            return;
        VisitShown(object, *rect, state);
        // A mask cuts what it holds, not itself.
        if (Clips(object))
            clips_.push_back({&object, ClipOf(object, FromRect(engine::ui::CanvasTraversal::ScreenBounds(
                                                          *rect, state.screenFromLocal)))});
    }

    // The seen pictures' boxes: what they cover in a frame of the screen.
    std::vector<Box> Covers() const {
        std::vector<Box> covers;
        for (const Element& element : elements_) {
            if (element.kind == Kind::Picture && !element.beneath)
                covers.push_back(element.box);
        }
        return covers;
    }
    // What a later screen or popup draws over this one: the frame shows it there, not this one.
    void SetCoveredBy(std::vector<Box> covers) { coveredBy_ = std::move(covers); }

    std::vector<std::string> Faults() const {
        std::vector<std::string> faults;
        std::set<std::string> seen;
        auto report = [&](const Element& a, const std::string& how, const Element* b) {
            const std::string path = PathOf(*a.object, root_);
            const std::string what = b != nullptr ? PathOf(*b->object, root_) : how;
            if (ShownLayoutExemptions::Meant(name_, path, what))
                return;
            std::string line = name_ + ": " + Describe(a) + " " + how;
            if (b != nullptr)
                line += " " + Describe(*b);
            if (ShownLayoutExemptions::Known(name_, path, what)) {
                if (seen.insert(line).second)
                    engine::Log::Warning("Layout: known, not mended yet: " + line);
                return;
            }
            if (seen.insert(line).second)
                faults.push_back(std::move(line));
        };
        for (size_t i = 0; i < elements_.size(); ++i) {
            const Element& a = elements_[i];
            if (a.beneath)
                continue;
            if (a.kind == Kind::Label && a.cut)
                report(a, "is cut short", nullptr);
            if (a.kind == Kind::Label && a.masked)
                report(a, "is clipped by its mask", nullptr);
            if (a.kind == Kind::Label && a.overflows)
                report(a, "runs out of its box", nullptr);
            // Letters mostly cut off at a scrolling list's edge are not read: the row is coming or going.
            if (a.kind == Kind::Label && !UnderAnOverlay(i) && !Covered(a.box) &&
                a.box.Area() >= kReadShare * a.whole.Area()) {
                if (const std::optional<float> contrast = ShownLayoutCheckContrast::Of(
                        frame_, ToRect(screen_), ToRect(a.box), *a.label, a.screenFromLocal, a.alpha);
                    contrast && *contrast < kLeastContrast)
                    report(a, "is hard to read on what lies under it (" + OneDecimal(*contrast) + ":1)",
                           nullptr);
            }
            if (a.kind != Kind::Picture) {
                if (Outside(a.box, PanelOf(a)) > kSlack) {
                    const std::string where =
                        a.panel >= 0
                            ? "its panel " + PathOf(*elements_[static_cast<size_t>(a.panel)].object, root_)
                            : "the screen";
                    report(a, "leaves " + where, nullptr);
                } else if (Outside(a.box, screen_) > kSlack) {
                    // On a panel that itself reaches out of the screen.
                    report(a, "leaves the screen", nullptr);
                }
            }
            for (size_t j = i + 1; j < elements_.size(); ++j) {
                const Element& b = elements_[j];
                // What a panel opened over the screen covers lies beneath it.
                if (b.beneath || a.overlay != b.overlay || Overlap(a.box, b.box) <= kSlack)
                    continue;
                if (a.kind == Kind::Label && b.kind == Kind::Label) {
                    report(a, "overlaps", &b);
                } else if (a.kind != Kind::Picture && b.kind == Kind::Picture) {
                    // A later picture that is not the element's own covers it (a button's own
                    // decorations lie on it).
                    if (!Within(a, j) && !IsAncestor(*a.object, *b.object) &&
                        (a.kind == Kind::Label || Outside(b.box, a.box) > kDecoration))
                        report(a, "is covered by", &b);
                } else if (a.kind == Kind::Picture && b.kind != Kind::Picture && !Within(b, i) &&
                           !IsAncestor(*b.object, *a.object)) {
                    // An earlier picture beside the element's own panels: a smaller one shows through a
                    // label's letters; a larger one's border runs under the element.
                    // (A panel's border matters to what lies on the same panel: a banner over a frame's
                    // edge lies on a picture of its own.)
                    if (a.box.Area() < b.box.Area()) {
                        if (b.kind == Kind::Label)
                            report(b, "lies over", &a);
                    } else if (Outside(b.box, a.box) > kSlack && Outside(a.box, PanelOf(b)) <= kSlack) {
                        report(b, "crosses the border of", &a);
                    }
                }
            }
        }
        return faults;
    }

private:
    void VisitShown(GameObject& object, engine::RectTransform& rect,
                    const engine::ui::CanvasNodeState& state) {
        const Box area = Clipped(
            FromRect(engine::ui::CanvasTraversal::ScreenBounds(rect, state.screenFromLocal)), state.clip);
        if (auto* text = object.GetComponent<engine::ui::Text>();
            text != nullptr && text->Enabled() && !Blank(text->GetText()) &&
            text->DrawColor().a * state.alpha >= kSeen) {
            const Box whole = InkOf(*text, state.screenFromLocal);
            const Box ink = Clipped(whole, state.clip);
            if (!ink.Empty()) {
                Element label{Kind::Label, &object, ink, -1, open_, text->GetText()};
                label.cut = CutShort(*text);
                // Cut by a mask of its own, not by the edge of the list it scrolls in.
                Box kept = whole;
                for (const Clip& clip : clips_) {
                    kept.left = std::max(kept.left, clip.box.left);
                    kept.right = std::min(kept.right, clip.box.right);
                    kept.bottom = std::max(kept.bottom, clip.box.bottom);
                    kept.top = std::min(kept.top, clip.box.top);
                }
                label.masked = kept.Empty() || Outside(whole, kept) > kSlack;
                label.label = text;
                label.whole = whole;
                label.screenFromLocal = state.screenFromLocal;
                label.alpha = state.alpha;
                const Box box =
                    FromRect(engine::ui::CanvasTraversal::ScreenBounds(rect, state.screenFromLocal));
                const engine::Vector3 origin = state.screenFromLocal.MultiplyPoint({0.0f, 0.0f, 0.0f});
                const engine::Vector3 across =
                    state.screenFromLocal.MultiplyPoint({static_cast<float>(text->FontSize()), 0.0f, 0.0f});
                const float fontPixels = std::hypot(across.x - origin.x, across.y - origin.y);
                label.overflows = Outside(whole, box) > std::max(kSlack, kOwnBoxSlack * fontPixels);
                Add(std::move(label));
            }
        }
        // A button is what it draws; a bare tap area is seen through what lies on it.
        if (auto* button = object.GetComponent<engine::ui::Button>();
            button != nullptr && button->Enabled() && !area.Empty() &&
            PictureOf(object, state.alpha) != nullptr)
            Add({Kind::Button, &object, area, -1, open_, {}});
        if (PictureOf(object, state.alpha) != nullptr && !area.Empty()) {
            if (area.Area() >= kWholeScreen * screen_.Area()) {
                for (Element& element : elements_)
                    element.beneath = true;
            }
            Add({Kind::Picture, &object, area, -1, open_, {}});
            open_.push_back(static_cast<int>(elements_.size()) - 1);
        }
    }

    // Whether a later picture of a panel opened over the screen covers the element: the frame shows the
    // panel there, not the element.
    bool UnderAnOverlay(size_t index) const {
        const Element& a = elements_[index];
        for (size_t j = index + 1; j < elements_.size(); ++j) {
            const Element& b = elements_[j];
            if (b.kind == Kind::Picture && b.overlay != nullptr && b.overlay != a.overlay &&
                Overlap(a.box, b.box) > kSlack)
                return true;
        }
        return false;
    }

    bool Covered(const Box& box) const {
        return std::any_of(coveredBy_.begin(), coveredBy_.end(),
                           [&](const Box& cover) { return Overlap(box, cover) > kSlack; });
    }

    void Add(Element element) {
        element.overlay = overlay_;
        if (!element.pictures.empty()) {
            int nearest = element.pictures.back();
            // A button's own picture is not its panel.
            if (elements_[static_cast<size_t>(nearest)].object == element.object) {
                element.pictures.pop_back();
                nearest = element.pictures.empty() ? -1 : element.pictures.back();
            }
            element.panel = nearest;
        }
        elements_.push_back(std::move(element));
    }
    Box PanelOf(const Element& element) const {
        return element.panel >= 0 ? elements_[static_cast<size_t>(element.panel)].box : screen_;
    }
    // Whether the picture `picture` lies above the element (its panel or one of theirs).
    bool Within(const Element& element, size_t picture) const {
        return std::find(element.pictures.begin(), element.pictures.end(), static_cast<int>(picture)) !=
                   element.pictures.end() ||
               elements_[picture].object == element.object;
    }
    static bool IsAncestor(const GameObject& ancestor, const GameObject& object) {
        for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
            if (at == &ancestor)
                return true;
        }
        return false;
    }
    std::string Describe(const Element& element) const {
        const char* kind = element.kind == Kind::Label    ? "label"
                           : element.kind == Kind::Button ? "button"
                                                          : "picture";
        std::string text = std::string(kind) + " " + PathOf(*element.object, root_);
        if (element.kind == Kind::Label)
            text += " \"" + element.text + "\"";
        return text;
    }

    const GameObject& root_;
    std::string name_;
    Box screen_;
    const engine::Image& frame_;
    std::vector<Element> elements_;
    std::vector<int> open_;
    const GameObject* overlay_ = nullptr;
    std::vector<Clip> clips_;
    std::vector<Box> coveredBy_;
};

Rect ScreenRect() {
    return {0.0f, 0.0f, static_cast<float>(engine::Platform::ScreenWidth()),
            static_cast<float>(engine::Platform::ScreenHeight())};
}

// The outermost canvas the object is drawn in.
engine::ui::Canvas* CanvasAbove(GameObject& object) {
    engine::ui::Canvas* outermost = nullptr;
    for (GameObject* at = &object; at != nullptr; at = at->Parent()) {
        if (auto* canvas = at->GetComponent<engine::ui::Canvas>())
            outermost = canvas;
    }
    return outermost;
}

// The shown roots under one layer (the screens' or the popups'), in their drawing order.
std::vector<GameObject*> RootsOf(engine::RectTransform* layer) {
    std::vector<GameObject*> roots;
    if (layer == nullptr || !layer->GetGameObject().ActiveInHierarchy())
        return roots;
    GameObject& show = layer->GetGameObject();
    for (int i = 0; i < show.ChildCount(); ++i) {
        GameObject* root = show.GetChild(i);
        if (root != nullptr && root->ActiveInHierarchy())
            roots.push_back(root);
    }
    return roots;
}

// The check of one root (a screen, a popup, an open list) with what it draws visited.
std::unique_ptr<Checker> CheckerOf(GameObject& root, const std::string& name, Rect screen,
                                   const engine::Image& frame, const GameObject* named = nullptr) {
    engine::ui::Canvas* canvas = CanvasAbove(root);
    if (canvas == nullptr || !root.ActiveInHierarchy())
        return nullptr;
    auto checker = std::make_unique<Checker>(named != nullptr ? *named : root, name, screen, frame);
    engine::ui::CanvasTraversal::Walk(
        *canvas, [&](GameObject& object, const engine::ui::CanvasNodeState& state) {
            for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
                if (at == &root) {
                    checker->Visit(object, state);
                    return;
                }
            }
        });
    return checker;
}

std::string NameOf(const GameObject& root) {
    std::string name = root.Name();
    if (const size_t clone = name.rfind("(Clone)"); clone != std::string::npos)
        name.resize(clone);
    return name;
}

}  // namespace

std::vector<std::string> ShownLayoutCheck::FaultsUnder(GameObject& root, const std::string& name,
                                                       Rect screen) {
    const std::unique_ptr<Checker> checker = CheckerOf(root, name, screen, SeenFrame());
    return checker ? checker->Faults() : std::vector<std::string>{};
}

std::vector<std::string> ShownLayoutCheck::Faults() {
    std::vector<std::string> faults;
    UIStation* station = UIStation::ExistingInstance();
    const engine::Image frame = std::move(SeenFrame());
    SeenFrame() = engine::Image();
    if (station == nullptr)
        return faults;
    std::vector<GameObject*> roots = RootsOf(station->RectTransformMainUIShow());
    for (GameObject* root : RootsOf(station->RectTransformPopupShow()))
        roots.push_back(root);
    // An open list is drawn over everything, checked as the screen or popup it opens from.
    std::vector<std::pair<GameObject*, std::string>> drawn;
    std::vector<std::pair<GameObject*, std::string>> lists;
    for (GameObject* root : roots) {
        drawn.emplace_back(root, NameOf(*root));
        for (engine::ui::Dropdown* dropdown : root->GetComponentsInChildren<engine::ui::Dropdown>()) {
            if (GameObject* list = dropdown->ListObject(); list != nullptr && list->ActiveInHierarchy())
                lists.emplace_back(list, NameOf(*root));
        }
    }
    drawn.insert(drawn.end(), lists.begin(), lists.end());
    std::vector<std::unique_ptr<Checker>> checkers;
    for (size_t i = 0; i < drawn.size(); ++i) {
        // A list's paths start with its own name.
        GameObject& root = *drawn[i].first;
        checkers.push_back(CheckerOf(root, drawn[i].second, ScreenRect(), frame,
                                     i < roots.size() ? nullptr : root.Parent()));
    }
    // What lies under a label of one root in the frame is that root's only where no later one draws.
    std::vector<Box> later;
    for (auto checker = checkers.rbegin(); checker != checkers.rend(); ++checker) {
        if (*checker == nullptr)
            continue;
        (*checker)->SetCoveredBy(later);
        for (const Box& cover : (*checker)->Covers())
            later.push_back(cover);
    }
    for (const std::unique_ptr<Checker>& checker : checkers) {
        if (checker == nullptr)
            continue;
        for (std::string& fault : checker->Faults())
            faults.push_back(std::move(fault));
    }
    return faults;
}

void ShownLayoutCheck::SeeFrame(engine::Image frame) {
    SeenFrame() = std::move(frame);
}
