#pragma once

#include "data/save/getters/DialogueManager_Getter_Client.h"

// The story family's reads and setters in server mode: the same live save.
class DialogueManager_Getter_Server : public DialogueManager_Getter_Client {};
