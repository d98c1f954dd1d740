// Generates the placeholder art of the game's asset groups into a content folder:
//   artgen <content folder>
// Pictures without a painter of their own are coloured fields with a shape, a border and their name
// (listed in Art/Placeholders.json); default sprites are grey; the currency items of the item atlas,
// the screens' icons and island views, the shop's products, the characters and the avatars are drawn
// as what they are.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

#include "tools/artgen/AlbumCoverPainter.h"
#include "tools/artgen/ArtList.h"
#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/AtlasPainter.h"
#include "tools/artgen/BuildingScenePainter.h"
#include "tools/artgen/CharacterArtPainter.h"
#include "tools/artgen/FestivalPainter.h"
#include "tools/artgen/FigurePainter.h"
#include "tools/artgen/GamePainter.h"
#include "tools/artgen/HuntIconPainter.h"
#include "tools/artgen/IslandArtPainter.h"
#include "tools/artgen/IslandTutorialPainter.h"
#include "tools/artgen/MissionArtPainter.h"
#include "tools/artgen/PlaceholderPainter.h"
#include "tools/artgen/PopupArtPainter.h"
#include "tools/artgen/PortraitPainter.h"
#include "tools/artgen/SceneryPainter.h"
#include "tools/artgen/SearchPointPainter.h"
#include "tools/artgen/ShopIconPainter.h"
#include "tools/artgen/SongScreenPainter.h"
#include "tools/artgen/StagePanelPainter.h"
#include "tools/artgen/StoryArtPainter.h"
#include "tools/artgen/TutorialPainter.h"
#include "tools/artgen/WidgetAtlasPainter.h"

namespace {

// Builds the JSON by hand, so the paths go in unescaped and must hold no quote or backslash. The
// comma stands before each entry but the first, which leaves none trailing; an empty list still
// gives a valid empty array.
std::string ListOf(const std::vector<std::string>& files) {
    std::string text = "{\n  \"generatedBy\": \"artgen\",\n  \"files\": [";
    for (size_t i = 0; i < files.size(); ++i)
        text += std::string(i ? "," : "") + "\n    \"" + files[i] + "\"";
    return text + "\n  ]\n}\n";
}

// The pictures drawn as placeholders, for the game to tell them apart (core/assets/PlaceholderArt).
std::string PlaceholderListOf(const std::vector<std::string>& placeholders) {
    // Same layout as ListOf, with the array under "placeholders". The entries mix picture paths
    // with atlas/sprite names, as main collects them.
    std::string text = "{\n  \"generatedBy\": \"artgen\",\n  \"placeholders\": [";
    for (size_t i = 0; i < placeholders.size(); ++i)
        text += std::string(i ? "," : "") + "\n    \"" + placeholders[i] + "\"";
    return text + "\n  ]\n}\n";
}

}  // namespace

// Runs the painters one after another and hands what they make to a single ArtWriter. Returns 2
// for a wrong argument count, 1 if some folder or file failed, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <content folder>\n");
        return 2;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    artgen::ArtWriter writer(argv[1]);
    // Gathers the result of each write. The &= on a bool does not short-circuit, so a failed write
    // lowers the flag and the rest still runs; with ok = ok && ... the first failure would skip
    // the later writes.
    bool ok = true;
    for (const std::string& folder : artgen::ArtList::EmptyFolders())
        ok &= writer.CreateFolder(folder);
    // Filled by the picture loop and the atlas loop below, so the JSON made from it has to be
    // written after both.
    std::vector<std::string> placeholders;
    for (const artgen::PictureSpec& picture : artgen::ArtList::Pictures()) {
        ok &= writer.WritePicture(picture.path, artgen::PlaceholderPainter::Paint(picture.placeholder));
        // The path is noted just as it was given to the writer, whether or not the write
        // succeeded.
        placeholders.push_back(picture.path);
    }
    for (const artgen::AtlasSpec& atlas : artgen::ArtList::Atlases()) {
        artgen::PaintedAtlas painted = artgen::AtlasPainter::Paint(atlas);
        // The painter names its placeholder sprites one by one, since an atlas can also hold
        // sprites that are properly drawn. They have no file of their own and are listed under the
        // atlas: a sprite Coin in an atlas Item would become Item/Coin.
        for (const std::string& sprite : painted.placeholders)
            placeholders.push_back(atlas.name + "/" + sprite);
        // The stem has no extension, so the picture and its sprite list share a name and differ
        // only in .png and .json.
        const std::string base = std::string(artgen::ArtList::AtlasFolder) + atlas.name;
        ok &= writer.WritePicture(base + ".png", painted.picture);
        ok &= writer.WriteText(base + ".json", painted.list);
    }
    {
        // This atlas comes from its own painter and not from an AtlasSpec, yet it is written as
        // the same pair of files in the same folder. Its sprites are not added to the placeholder
        // list.
        artgen::PaintedAtlas songScreens = artgen::SongScreenPainter::Paint();
        const std::string base =
            std::string(artgen::ArtList::AtlasFolder) + artgen::SongScreenPainter::AtlasName;
        ok &= writer.WritePicture(base + ".png", songScreens.picture);
        ok &= writer.WriteText(base + ".json", songScreens.list);
    }
    // A painter that takes the writer does its own writing; only its success comes back, folded
    // into ok like that of a single write.
    ok &= artgen::WidgetAtlasPainter::Write(writer);
    ok &= artgen::ShopIconPainter::Write(writer);
    for (const artgen::FigurePicture& picture : artgen::FigurePainter::Paint())
        ok &= writer.WritePicture(picture.path, picture.image);
    ok &= artgen::IslandArtPainter::Write(writer);
    for (const artgen::AlbumCover& cover : artgen::AlbumCoverPainter::Paint())
        ok &= writer.WritePicture(cover.path, cover.image);
    // These pictures carry a bare name, so the folder and the extension are added here; those with
    // a path field are written to it as it stands.
    for (const artgen::GamePicture& picture : artgen::GamePainter::Paint())
        ok &= writer.WritePicture(std::string(artgen::GamePainter::Folder) + picture.name + ".png",
                                  picture.image);
    // Shares the GamePicture type and the folder of GamePainter, so a name used by both painters
    // would lead to the same path.
    for (const artgen::GamePicture& picture : artgen::StagePanelPainter::Paint())
        ok &= writer.WritePicture(std::string(artgen::GamePainter::Folder) + picture.name + ".png",
                                  picture.image);
    for (const artgen::PortraitPicture& picture : artgen::PortraitPainter::Paint())
        ok &= writer.WritePicture(picture.path, picture.image);
    for (const artgen::PortraitPicture& picture : artgen::SceneryPainter::Paint())
        ok &= writer.WritePicture(picture.path, picture.image);
    for (const artgen::PortraitPicture& picture : artgen::TutorialPainter::Paint())
        ok &= writer.WritePicture(picture.path, picture.image);
    for (const artgen::PortraitPicture& picture : artgen::IslandTutorialPainter::Paint())
        ok &= writer.WritePicture(picture.path, picture.image);
    for (const artgen::PortraitPicture& picture : artgen::FestivalPainter::Paint())
        ok &= writer.WritePicture(picture.path, picture.image);
    for (const artgen::PortraitPicture& picture : artgen::HuntIconPainter::Paint())
        ok &= writer.WritePicture(picture.path, picture.image);
    for (const artgen::PortraitPicture& picture : artgen::SearchPointPainter::Paint())
        ok &= writer.WritePicture(picture.path, picture.image);
    for (const artgen::PortraitPicture& picture : artgen::BuildingScenePainter::Paint())
        ok &= writer.WritePicture(picture.path, picture.image);
    for (const artgen::PortraitPicture& picture : artgen::CharacterArtPainter::Paint())
        ok &= writer.WritePicture(picture.path, picture.image);
    for (const artgen::PortraitPicture& picture : artgen::MissionArtPainter::Paint())
        ok &= writer.WritePicture(picture.path, picture.image);
    for (const artgen::PopupPicture& picture : artgen::PopupArtPainter::Paint())
        ok &= writer.WritePicture(std::string(artgen::PopupArtPainter::Folder) + picture.name + ".png",
                                  picture.image);
    for (const artgen::StoryPicture& picture : artgen::StoryArtPainter::Paint())
        ok &= writer.WritePicture(picture.path, picture.image);
    ok &= writer.WriteText(
        "Material/Default.mat",
        "{\n  \"name\": \"Default\",\n  \"shader\": \"Sprite\",\n  \"color\": [1, 1, 1, 1]\n}\n");
    ok &= writer.WriteText("Art/Placeholders.json", PlaceholderListOf(placeholders));
    // Written last: the build takes it as the sign that the art is complete.
    std::vector<std::string> files = writer.Written();
    // The list was copied before this write, so it does not name ArtList.json itself.
    ok &= writer.WriteText("Art/ArtList.json", ListOf(files));
    // A notice only: it leaves ok alone, so a run with PNG data under .jpg names can still return
    // 0.
    if (writer.JpegFallbacks() > 0)
        std::fprintf(stderr, "artgen: JPEG writing unavailable; %d .jpg files hold PNG data\n",
                     writer.JpegFallbacks());
    IMG_Quit();
    std::printf("artgen: %zu files written\n", writer.Written().size());
    return ok ? 0 : 1;
}
