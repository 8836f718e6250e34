#pragma once

namespace scenes {

void BuildFade();

}  // namespace scenes
