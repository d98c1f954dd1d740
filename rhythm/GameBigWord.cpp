/*
 * Shows one big word or one prepared picture at a time, and hides things by moving them to OutPos
 * instead of switching them off. ShowSet fixes the end time and calls Show, which centres the
 * chosen object and sends the others away; BigWordUpdate calls Out once the clock has passed that
 * end. Out only fades, leaving the object in place, while Close clears everything at once.
 */
#include "rhythm/GameBigWord.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "core/tween/Tool_Tween.h"
#include "core/util/Utf8Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/WorldText.h"
#include "rhythm/GameNoteData.h"
#include "rhythm/NoteKinds.h"

namespace {

constexpr float FadeTime = 0.25f;

void MoveTo(Tool_Tween* object, engine::Vector3 local) {
    if (object != nullptr)
        object->GetTransform().SetLocalPosition(local);
}

// The whole of `text` as a decimal whole number (an optional sign, then digits).
std::optional<int> WholeNumber(std::string_view text) {
    // from_chars takes a minus sign but no plus sign, so a leading plus is removed first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits followed by anything else ("2b") and values too large for an int both count as no
    // number.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

engine::WorldText* GameBigWord::BigWordText() const {
    if (BigWordId < 0 || BigWordId >= static_cast<int>(BigWordTextList.size()))
        return nullptr;
    return BigWordTextList[static_cast<size_t>(BigWordId)];
}

void GameBigWord::Start() {
    Close();
}

bool GameBigWord::ShowSet(const GameNoteData& N) {
    if (N.Type != static_cast<int>(NoteType::HoldNote))
        return false;
    // A row at 12 with a NoteValue of 3 ends at 15. Show does not touch this time, so a direct
    // call to Show runs under the end time already set.
    BgTextTime_End = N.time + N.NoteValue;
    Show(N.word);
    return true;
}

int GameBigWord::PictureIndexOf(const std::string& wordtext, int pictures) {
    // The length test must come first: it also turns away an empty text, on which front() is not
    // allowed.
    if (Utf8Text::Utf16Length(wordtext) < 2 || wordtext.front() != 'a')
        return -1;
    const auto n = WholeNumber(std::string_view(wordtext).substr(1));
    // With 5 pictures "a5" gives 4, while "a0" and "a6" give -1.
    if (!n || *n < 1 || *n > pictures)
        return -1;
    return *n - 1;
}

// Counts UTF-16 units, not bytes, so a word of three Chinese characters is 3 and not 9. The
// results index fontSizes: up to two units 270, three 200, more 150.
int GameBigWord::FontSizeIndexOf(const std::string& text) {
    const size_t length = Utf8Text::Utf16Length(text);
    if (length <= 2)
        return 0;
    return length == 3 ? 1 : 2;
}

void GameBigWord::Show(const std::string& wordtext) {
    const int pictures = static_cast<int>(BgTypeObj.size());
    std::string text = wordtext;
    if (Utf8Text::Utf16Length(wordtext) >= 2 && wordtext.front() == 'a') {
        const int index = PictureIndexOf(wordtext, pictures);
        if (index >= 0) {
            BgType = index;
            for (int i = 0; i < pictures; ++i) {
                Tool_Tween* picture = BgTypeObj[static_cast<size_t>(i)];
                if (picture == nullptr)
                    continue;
                if (i == index) {
                    MoveTo(picture, engine::Vector3::Zero());
                    // Out may have faded this object the last time it was on show, so scale and
                    // colour are set anew at each showing.
                    picture->ScaleSet();
                    picture->ColorSet();
                } else {
                    MoveTo(picture, OutPos);
                }
            }
            MoveTo(BigWordObj, OutPos);
            isShowBgWord = true;
            return;
        }
        // A number outside the pictures shows as text without its "a"; anything else after the "a"
        // is no code at all and shows as it is.
        if (WholeNumber(std::string_view(wordtext).substr(1)))
            text = wordtext.substr(1);
    }
    BgType = -1;
    for (Tool_Tween* picture : BgTypeObj)
        MoveTo(picture, OutPos);
    MoveTo(BigWordObj, engine::Vector3::Zero());
    if (BigWordObj != nullptr) {
        BigWordObj->ScaleSet();
        BigWordObj->ColorSet();
    }
    if (engine::WorldText* label = BigWordText()) {
        label->SetFontSize(fontSizes[static_cast<size_t>(FontSizeIndexOf(text))]);
        label->SetText(text);
    }
    isShowBgWord = true;
}

// The word is still on show when the clock equals the end time and starts to fade only after it.
void GameBigWord::BigWordUpdate(float NowTime) {
    if (isShowBgWord && NowTime > BgTextTime_End)
        Out();
}

void GameBigWord::Out() {
    if (!isShowBgWord)
        return;
    // Cleared before the fade, so the calls of the following frames return early and do not start
    // it again. BgType keeps its value and tells which object to fade.
    isShowBgWord = false;
    if (BgType == -1) {
        if (BigWordObj != nullptr)
            BigWordObj->ColorTo(0.0f, FadeTime);
    } else if (BgType >= 0 && BgType < static_cast<int>(BgTypeObj.size())) {
        if (Tool_Tween* picture = BgTypeObj[static_cast<size_t>(BgType)])
            picture->ColorTo(0.0f, FadeTime);
    }
}

// Works without a fade, and also serves as the starting state through Start.
void GameBigWord::Close() {
    MoveTo(BigWordObj, OutPos);
    for (Tool_Tween* picture : BgTypeObj)
        MoveTo(picture, OutPos);
    isShowBgWord = false;
    BgType = -2;
}
