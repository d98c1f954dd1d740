#pragma once

// What the toolbar does to the held layout document before it saves it: references that point
// nowhere are dropped, and every building, hunting area and point gets the area that contains its
// position. Each step stores every element of its kind again (one change announcement per element).
class MapEditorSavePass {
public:
    // Runs the whole pass in the save's order: areas, hunting areas, then the owning areas of
    // buildings, hunting areas, story points, area points and game-task points.
    static void Run();

    // From every area: unknown items of NeedItems, required ids that are no area of the document and
    // random choice events that are no option event. A table that does not read leaves its lists
    // unchecked.
    static void MathAreaWrongData();
    // From every hunting area's choice events: the ids that are no option event.
    static void MathHuntAreaWrongData();

    // The key of the first area (in the table's order) whose rectangle, centred on its Pos and Size
    // wide and high, holds the point, edges included; -1 when none does.
    static int PosInArea(float x, float y);

    static void MathBuildingAreaID();
    static void MathHuntAreaID();
    static void MathDramaPointAreaID();
    static void MathAreaPointAreaID();
    static void MathGameTaskPointAreaID();
};
