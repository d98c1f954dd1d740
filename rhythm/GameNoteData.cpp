/*
 * Copies a chart row field by field; isLinke is not taken from the row and starts false.
 */
#include "rhythm/GameNoteData.h"

GameNoteData::GameNoteData(const FreeWordData_Edit& row)
    : time(row.time),
      Pos(row.Pos),
      trackPos(row.trackPos),
      Type(row.Type),
      NoteValue(row.NoteValue),
      word(row.word),
      isEndTip(row.isEndTip),
      SPValue(row.SPValue),
      TipStartMode(row.TipStartMode) {}
