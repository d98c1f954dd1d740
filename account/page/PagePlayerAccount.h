#pragma once

#include <string>
#include <vector>

#include "account/page/ElementBind.h"
#include "account/ui/AccountArt.h"
#include "core/services/AuthResult.h"
#include "data/save/model/PlayerInfoData.h"
#include "engine/base/Event.h"
#include "engine/core/ObjRef.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/screens/MainUIBase.h"
#include "ui/screens/PageUIBase.h"

// The account tab of the player screen: the avatar, name, player id and version, whether an e-mail is
// bound, and the account actions (avatar and name, copying the id, binding an e-mail, the leaderboards
// and achievements, sign-out, deletion, the privacy policy). Actions that need the network do nothing
// without it; sign-out and deletion also need a signed-in player. While one of its popups is open the
// owning screen waits. Twitter, Facebook, Apple and Google cannot be bound on these platforms: their
// rows are not offered.
class PagePlayerAccount : public PageUIBase {
public:
    // What the id line shows while there is no id (nobody signed in).
    static constexpr const char* NoPlayerID = "------";

    engine::ObjRef<MainUIBase> MainUI;
    engine::ObjRef<engine::ui::Button> ButtonChooseHead;
    engine::ObjRef<engine::ui::Image> ImageHead;
    engine::ObjRef<engine::ui::Text> TextPlayerName;
    engine::ObjRef<engine::ui::Button> ButtonEditPlayerName;
    engine::ObjRef<engine::ui::Text> TextPlayerID;
    engine::ObjRef<engine::ui::Button> ButtonCopyPlayerID;
    AccountArt::SpritePair SpritesBindState;
    ElementBind ElementBind_Email;
    ElementBind ElementBind_Twitter;
    ElementBind ElementBind_FB;
    ElementBind ElementBind_Apple;
    ElementBind ElementBind_Goole;
    engine::ObjRef<engine::ui::Button> ButtonLeaderboard;
    engine::ObjRef<engine::ui::Button> ButtonAchievement;
    engine::ObjRef<engine::ui::Button> ButtonLogout;
    engine::ObjRef<engine::ui::Button> ButtonDel;
    engine::ObjRef<engine::ui::Button> ButtonPrivacyPolicy;
    engine::ObjRef<engine::ui::Text> TextGameVer;

    // Once, when the owning screen is set up: the profile, the e-mail row and the player id.
    engine::Task<void> Init(MainUIBase& mainUI);
    // Each time the tab is selected: sign-out and deletion only for a signed-in player; the player id.
    void ShowSet();
    // Shows the avatar and the name of the profile.
    engine::Task<void> OnPlayerInfoChange(PlayerInfoData info);
    void CheckEmailBind();
    static bool IsEmailBind();
    void BindEmailCallBack(const AuthResult& result);

    void ClickChooseHead();
    void ClickEditPlayerName();
    // Copies the player id and says so (or that there is none yet).
    void ClickCopyPlayerID();
    void ClickBindEmail();
    void ClickBindOther();
    void ClickLeaderboard();
    void ClickAchievement();
    void ClickLogout();
    void ClickDel();
    void ClickPrivacyPolicy();
    // The privacy page for the current language.
    static std::string PrivacyPolicyUrl();
    // The save's user id, or before the save has one (local mode), the signed-in account's.
    static std::string PlayerID();

protected:
    void Awake() override;

private:
    static bool NetworkReachable();
    // The player's id on the id line.
    void ShowPlayerID();
    void SetScreenStatus(MainUIBase::status status);
    engine::Task<void> ChangeHead();
    engine::Task<void> EditName();
    engine::Task<void> OpenBindEmail();
    engine::Task<void> Logout();
    engine::Task<void> OpenDelete();

    std::vector<engine::ScopedConnection> connections_;
};
