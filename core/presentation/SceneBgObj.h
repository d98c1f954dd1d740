#pragma once

#include <functional>

#include "core/base/TemplateSingleton.h"
#include "core/tween/Tool_Tween.h"
#include "engine/base/Color.h"
#include "engine/core/ObjRef.h"
#include "engine/render/BlurSource.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"

// The persistent full-screen background behind the menu, song-select, play and result screens: a
// background or album picture that cross-fades to the next, an animated blur (in fixed 0.03 s
// steps), a tint, two cover overlays and a notice overlay. Made from the template "Com/SceneBgObj".
// The picture's camera draws the picture first; the blurred copy it takes shows over it on the UI
// camera's background canvas, and alone once that camera is off.
// The picture, the cross-fade overlay and the notice carry tween components, which run their fades.
class SceneBgObj : public TemplateSingleton<SceneBgObj> {
public:
    enum class status { Close = 0, ShowOrg, ShowBlur };

    static constexpr float StepTime = 0.03f;
    static constexpr float BlurStrength = 20.0f;
    static constexpr float AnimatedRefreshRate = 30.0f;
    static constexpr float SettleTime = 0.5f;
    static constexpr float NoticeFadeTime = 0.3f;

    // Registers the template "Com/SceneBgObj" (start-up and tests call this once).
    static void RegisterTemplate();
    // Builds the background's objects under `root` (the template's tree).
    static void BuildParts(engine::GameObject& root);

    void Initialize() override;

    status Status = status::Close;
    float SwitchTime = 0.5f;
    bool UseCopyright = true;

    engine::BlurSource& BlurSource() const { return *blurSource_; }
    engine::Camera& OrgCamera() const { return *orgCamera_; }
    engine::Camera& BlurCamera() const { return *blurCamera_; }
    engine::ui::Image& BGImage() const { return *bgImage_; }
    engine::ui::Image& BGImage_FadeIn() const { return *bgImageFadeIn_; }
    engine::ui::Image& BlurImage() const { return *blurImage_; }
    engine::ui::Image& BGCover() const { return *bgCover_; }
    engine::ui::Image& BGCoverGrid() const { return *bgCoverGrid_; }
    Tool_Tween& CopyrightInfo() const { return *copyrightInfo_; }
    Tool_Tween& BGImageTween() const { return *bgImageTween_; }
    Tool_Tween& BGImage_FadeInTween() const { return *bgImageFadeInTween_; }

    void CloseSet();
    void AlbumSet(int SId);
    void ShowAlbum(int SId);
    void BgPictureSet(int SId);
    void ShowBgPicture(int SId);
    void SwitchBgPicture(int SId, bool isBlur);
    void SwitchAlbumPicture(int SId, bool isBlur);

    void BlurIn(float time, engine::Color color);
    void BlurTo(float To, float time, engine::Color color);
    void BlurTo(float To, float time);
    void BlurOut(float time);
    void BlurClose(float time, engine::Color OrgBgColor);
    void BgColorTo(float time, engine::Color color);
    void BlurColorTo(float time, engine::Color color);
    void Close(float OutTime);

    void BGCoverIn(float time);
    void BGCoverOut(float time);
    void BGCoverGridIn(float time);
    void BGCoverGridOut(float time);
    void ShowCopyright();
    void CloseCopyright();

    void BlurOnSet();
    void BlurCloseSet();
    void BlurWaitSet();

protected:
    void LateUpdate() override;

private:
    enum class PictureKind { Background, Album };

    void FindParts();
    void StopRoutines();
    // Takes the blurred copy of the picture as it stands before the picture's camera goes off.
    void FreezeCopy();
    void RequestPicture(int SId, PictureKind kind);
    void StartStrength(float To, float time, bool isBlurClose);
    void StartColor(engine::ui::Image& image, engine::Color target, float time);
    void StartSwitch(int SId, bool isBlur, PictureKind kind);
    void FadeOutAndHide(engine::ui::Image& cover, float time);
    engine::Task<> StrengthRoutine(float To, float time, bool isBlurClose);
    engine::Task<> ColorRoutine(engine::ObjRef<engine::ui::Image> image, engine::Color target, float time);
    engine::Task<> SwitchRoutine(int SId, bool isBlur, PictureKind kind);

    engine::ObjRef<engine::BlurSource> blurSource_;
    engine::ObjRef<engine::Camera> orgCamera_;
    engine::ObjRef<engine::Camera> blurCamera_;
    engine::ObjRef<engine::ui::Image> bgImage_;
    engine::ObjRef<engine::ui::Image> bgImageFadeIn_;
    engine::ObjRef<engine::ui::Image> blurImage_;
    engine::ObjRef<engine::ui::Image> bgCover_;
    engine::ObjRef<engine::ui::Image> bgCoverGrid_;
    engine::ObjRef<Tool_Tween> copyrightInfo_;
    engine::ObjRef<Tool_Tween> bgImageTween_;
    engine::ObjRef<Tool_Tween> bgImageFadeInTween_;
};
