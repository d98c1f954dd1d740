#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"

namespace engine {
class WorldText;
}
class GameNoteData;
class Tool_Tween;

// The big words of a chart's big-word lane: a large text sized by its length, or one of a set of
// prepared pictures chosen by a code "a<n>" (n from 1), shown from the row's time for NoteValue
// seconds. The stage calls ShowSet with each due row, BigWordUpdate with the clock every frame, Out
// when it closes its notes and Close when it resets them.
class GameBigWord : public engine::Behaviour {
public:
    bool isShowBgWord = false;
    // -2 nothing since the last close, -1 the big text, 0 or more the picture on show.
    int BgType = -2;
    std::vector<engine::WorldText*> BigWordTextList;
    int BigWordId = 0;
    Tool_Tween* BigWordObj = nullptr;
    std::vector<Tool_Tween*> BgTypeObj;
    float BgTextTime_End = 0.0f;
    engine::Vector3 OutPos{0.0f, 0.0f, -1000.0f};
    std::array<int, 3> fontSizes{270, 200, 150};

    engine::WorldText* BigWordText() const;

    // Shows a row of the hold kind (4); any other row changes nothing and gives false.
    bool ShowSet(const GameNoteData& N);
    void Show(const std::string& wordtext);
    void BigWordUpdate(float NowTime);
    void Out();
    void Close();

    // The picture index a text names ("a2" → 1), or -1 when it names none of `pictures`.
    static int PictureIndexOf(const std::string& wordtext, int pictures);
    // The font size entry for a text's length in characters.
    static int FontSizeIndexOf(const std::string& text);

protected:
    void Start() override;
};
