#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/screen/GroupCollectionDetails.h"

// The bar across the top of the lobby, the song selection and the song result: name, avatar and
// rating with its badge; on the result screen also the music coins with today's collection, the
// coins just earned and their breakdown. It slides on and off with its panel button and reacts to
// taps only by running the actions its screen gave it.
class GroupAccountTop : public engine::Behaviour {
public:
    static constexpr float PanelOnY = 540.0f;
    static constexpr float PanelOffY = 705.0f;
    static constexpr float PanelSeconds = 0.2f;
    static constexpr int MaxMusicPoint = 9999;
    static constexpr float CountSeconds = 0.5f;
    static constexpr float RatingSeconds = 1.0f;
    static constexpr engine::Color RiseColor{1.0f, 1.0f, 0.5f, 1.0f};
    static constexpr engine::Color FallColor{1.0f, 0.5f, 0.5f, 1.0f};

    engine::ObjRef<engine::ui::CanvasGroup> Root;
    bool LockPanel = false;
    bool IsPanelOn = true;
    engine::ObjRef<engine::ui::Button> ButtonPanel;
    engine::ObjRef<engine::ui::Button> ButtonPlayerHead;
    engine::ObjRef<engine::ui::Image> ImagePlayerHead;
    engine::ObjRef<engine::ui::Text> TextName;
    engine::ObjRef<engine::ui::Text> TextRating;
    engine::ObjRef<engine::ui::Text> TextAddRating;
    float RatingValue = 0.0f;
    float RatingAdd = 0.0f;
    engine::ObjRef<engine::ui::Image> ImageRating;
    std::array<std::shared_ptr<const engine::Sprite>, 4> SpriteRating;
    engine::ObjRef<engine::GameObject> MusicCoinArea;
    engine::ObjRef<engine::GameObject> CollectionResetArea;
    engine::ObjRef<engine::ui::Button> ButtonCollectionReset;
    engine::ObjRef<engine::ui::Button> ButtonMusicPointTip;
    engine::ObjRef<::GroupCollectionDetails> groupCollectionDetails;
    engine::ObjRef<engine::GameObject> ObjectMusicPointTip;
    engine::ObjRef<engine::ui::Text> TextMusicPoint;
    engine::ObjRef<engine::ui::Text> TextAddPoint;
    engine::ObjRef<engine::ui::Text> TextDailyPoint;
    int MusicPoint = 0;
    int DailyPoint = 0;
    int MusicPointAdd = 0;
    std::function<void()> onCollectionResetEvent;
    engine::ObjRef<engine::ui::Button> ButtonCharacter;
    std::function<void()> OnCharacterChooseEvent;
    std::function<void()> onPlayerHeadEvent;
    std::function<void()> onMusicPointTipEvent;

    // The daily music-coin maximum of the save.
    static int DailyMax();

    // The lobby's appearance: panel left where it is, no character button, no coin areas, unlocked.
    void Show();
    // The song selection's: as Show with the character button.
    void ShowChooseMusic();
    // The result's: the panel snaps off, then slides on over 0.2 s; the coin areas; locked.
    void ShowTotal();
    // Fades the bar out over 0.5 s; the rating change hides 0.5 s later.
    void HideAction();

    void PanelOnSet(bool isOn, bool isAction);
    void BasicAreaUpdate();

    void SetRatingData();
    void SetRatingText(float rating);
    void SetAddRatingText(float change);
    void SetRatingAdd(float change) { RatingAdd = change; }
    void ShowRatingAddAction();
    void SetRatingTextAction(float SetValue, float Timer);

    void SetMusicPointData();
    void SetMusicPointData(bool SetCollectionResetArea);
    void SetMusicPointData(int Add);
    void CollectionResetUI();
    void MusicPointTipSet(bool isShow);
    void ShowMusicPointAction();

    void OnCollectionReset();
    void OnButtonCharacter();

protected:
    void Awake() override;

private:
    void Appear();
    void SetCharacterButton(bool shown);
    void SetCoinAreas(bool shown);
    static std::string DailyText(int daily);

    std::vector<engine::ScopedConnection> clicks_;
};
