#pragma once

namespace scenes {

// Adds the scene's PopupManager, with a question, a notice and a toast.
void AddPopups();

}  // namespace scenes
