#pragma once

namespace scenes {

void BuildSplash();
void BuildTitle();

}  // namespace scenes
