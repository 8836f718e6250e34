#pragma once

namespace scenes {

void BuildStudio();

}  // namespace scenes
