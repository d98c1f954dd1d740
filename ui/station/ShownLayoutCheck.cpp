#include "ui/station/ShownLayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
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
// A pixel this close to a letter's colour (on each channel, 0-255) is taken for the letter.
constexpr int kLetterColour = 40;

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
    // The letters' colours (a label's), and the font size in screen pixels.
    std::vector<engine::Color> colours{};
    bool beneath = false;  // under a picture over the whole screen
};

// The letters' ink on the screen.
Box InkOf(engine::ui::Text& text, const engine::Matrix4x4& screenFromLocal) {
    Box box;
    engine::Font& font = text.UsedFont();
    for (const engine::LaidOutCharacter& c : text.Layout().characters) {
        const std::optional<engine::GlyphBitmap> glyph = font.Render(c.codepoint, c.fontSize, c.bold);
        if (!glyph || glyph->image.Empty())
            continue;
        const float left = c.pen.x + static_cast<float>(glyph->left);
        const float top = c.pen.y + static_cast<float>(glyph->top);
        const float right = left + static_cast<float>(glyph->image.Width());
        const float bottom = top - static_cast<float>(glyph->image.Height());
        for (const engine::Vector3 corner :
             {engine::Vector3{left, bottom, 0.0f}, engine::Vector3{right, top, 0.0f},
              engine::Vector3{left, top, 0.0f}, engine::Vector3{right, bottom, 0.0f}}) {
            const engine::Vector3 at = screenFromLocal.MultiplyPoint(corner);
            box.Add(at.x, at.y);
        }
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

// Whether the object lies in a list that scrolls under its mask (its rows come and go at the edges).
bool InScrollList(const GameObject& object) {
    for (const GameObject* at = object.Parent(); at != nullptr; at = at->Parent()) {
        if (at->GetComponent<engine::ui::ScrollRect>() != nullptr)
            return true;
    }
    return false;
}

// The relative luminance of a colour (0 black to 1 white).
float Luminance(float r, float g, float b) {
    auto linear = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}

float Ratio(float a, float b) {
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

// The contrast of the letters against what lies under them in the frame: the pixels of the ink's box
// that are not the letters' own colour are what lies under them (a frame shows no other), their
// luminance against the letters'. Nothing when the frame does not hold the box.
std::optional<float> ContrastIn(const engine::Image& frame, const Box& ink, const Box& screen,
                                const std::vector<engine::Color>& colours) {
    if (frame.Empty() || colours.empty() || screen.Empty())
        return std::nullopt;
    const float sx = static_cast<float>(frame.Width()) / (screen.right - screen.left);
    const float sy = static_cast<float>(frame.Height()) / (screen.top - screen.bottom);
    const int left = std::max(0, static_cast<int>(std::floor((ink.left - screen.left) * sx)));
    const int right = std::min(frame.Width(), static_cast<int>(std::ceil((ink.right - screen.left) * sx)));
    const int top = std::max(0, static_cast<int>(std::floor((screen.top - ink.top) * sy)));
    const int bottom = std::min(frame.Height(), static_cast<int>(std::ceil((screen.top - ink.bottom) * sy)));
    if (right - left < 2 || bottom - top < 2)
        return std::nullopt;
    const int step = std::max(
        1, static_cast<int>(std::sqrt(static_cast<float>((right - left) * (bottom - top)) / 4000.0f)));
    std::vector<engine::Color32> letters;
    for (const engine::Color& c : colours)
        letters.push_back(
            {engine::Color32::ToByte(c.r), engine::Color32::ToByte(c.g), engine::Color32::ToByte(c.b), 255});
    auto isLetter = [&](engine::Color32 pixel) {
        return std::any_of(letters.begin(), letters.end(), [&](engine::Color32 letter) {
            return std::abs(pixel.r - letter.r) <= kLetterColour &&
                   std::abs(pixel.g - letter.g) <= kLetterColour &&
                   std::abs(pixel.b - letter.b) <= kLetterColour;
        });
    };
    std::vector<float> under;
    for (int y = top; y < bottom; y += step) {
        for (int x = left; x < right; x += step) {
            const engine::Color32 pixel = frame.At(x, y);
            if (!isLetter(pixel))
                under.push_back(Luminance(pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f));
        }
    }
    float letter = 0.0f;
    for (const engine::Color& c : colours)
        letter += Luminance(c.r, c.g, c.b);
    letter /= static_cast<float>(colours.size());
    // Nothing but the letters' colour: they lie on their own colour.
    if (under.empty())
        return 1.0f;
    // The letters' soft edges lie between them and their ground: the ground is read a quarter of the way
    // in from the far side of the letters.
    std::sort(under.begin(), under.end());
    const float median = under[under.size() / 2];
    const size_t quarter = under.size() / 4;
    return Ratio(letter, median < letter ? under[quarter] : under[under.size() - 1 - quarter]);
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
    Checker(const GameObject& root, std::string name, Rect screen, const engine::Image& frame)
        : root_(root), name_(std::move(name)), screen_(FromRect(screen)), frame_(frame) {}

    void Visit(GameObject& object, const engine::ui::CanvasNodeState& state) {
        // The pictures above this object: drop those the walk has left.
        while (!open_.empty() && !IsAncestor(*elements_[static_cast<size_t>(open_.back())].object, object))
            open_.pop_back();
        if (overlay_ != nullptr && !IsAncestor(*overlay_, object))
            overlay_ = nullptr;
        if (overlay_ == nullptr && ShownLayoutExemptions::IsOverlay(name_, object.Name()))
            overlay_ = &object;
        engine::RectTransform* rect = object.GetRectTransform();
        if (rect == nullptr)
            return;
        const Box area = Clipped(
            FromRect(engine::ui::CanvasTraversal::ScreenBounds(*rect, state.screenFromLocal)), state.clip);
        if (auto* text = object.GetComponent<engine::ui::Text>();
            text != nullptr && text->Enabled() && !Blank(text->GetText()) &&
            text->DrawColor().a * state.alpha >= kSeen) {
            const Box whole = InkOf(*text, state.screenFromLocal);
            const Box ink = Clipped(whole, state.clip);
            if (!ink.Empty()) {
                Element label{Kind::Label, &object, ink, -1, open_, text->GetText()};
                label.cut = CutShort(*text);
                label.masked = Outside(whole, ink) > kSlack && !InScrollList(object);
                const Box own =
                    FromRect(engine::ui::CanvasTraversal::ScreenBounds(*rect, state.screenFromLocal));
                const engine::Vector3 origin = state.screenFromLocal.MultiplyPoint({0.0f, 0.0f, 0.0f});
                const engine::Vector3 across =
                    state.screenFromLocal.MultiplyPoint({static_cast<float>(text->FontSize()), 0.0f, 0.0f});
                const float fontPixels = std::hypot(across.x - origin.x, across.y - origin.y);
                label.overflows = Outside(whole, own) > std::max(kSlack, kOwnBoxSlack * fontPixels);
                for (const engine::LaidOutCharacter& c : text->Layout().characters) {
                    if (std::find(label.colours.begin(), label.colours.end(), c.color) == label.colours.end())
                        label.colours.push_back(c.color);
                }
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
            if (a.kind == Kind::Label && !UnderAnOverlay(i)) {
                if (const std::optional<float> contrast = ContrastIn(frame_, a.box, screen_, a.colours);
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

std::vector<std::string> FaultsIn(GameObject& root, const std::string& name, Rect screen,
                                  const engine::Image& frame) {
    engine::ui::Canvas* canvas = CanvasAbove(root);
    if (canvas == nullptr || !root.ActiveInHierarchy())
        return {};
    Checker checker(root, name, screen, frame);
    engine::ui::CanvasTraversal::Walk(
        *canvas, [&](GameObject& object, const engine::ui::CanvasNodeState& state) {
            for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
                if (at == &root) {
                    checker.Visit(object, state);
                    return;
                }
            }
        });
    return checker.Faults();
}

std::vector<std::string> FaultsOf(GameObject& root, const engine::Image& frame) {
    std::string name = root.Name();
    if (const size_t clone = name.rfind("(Clone)"); clone != std::string::npos)
        name.resize(clone);
    return FaultsIn(root, name, ScreenRect(), frame);
}

}  // namespace

std::vector<std::string> ShownLayoutCheck::FaultsUnder(GameObject& root, const std::string& name,
                                                       Rect screen) {
    return FaultsIn(root, name, screen, SeenFrame());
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
    // The frame shows what lies under the letters of the topmost screen or popup only: those beneath
    // it may lie under its veil.
    const engine::Image none;
    // An open list covers what lies under it.
    bool listOpen = false;
    for (GameObject* root : roots) {
        for (engine::ui::Dropdown* dropdown : root->GetComponentsInChildren<engine::ui::Dropdown>())
            listOpen = listOpen || dropdown->IsExpanded();
    }
    for (GameObject* root : roots) {
        for (std::string& fault : FaultsOf(*root, root == roots.back() && !listOpen ? frame : none))
            faults.push_back(std::move(fault));
    }
    return faults;
}

void ShownLayoutCheck::SeeFrame(engine::Image frame) {
    SeenFrame() = std::move(frame);
}
