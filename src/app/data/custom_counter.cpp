/*
 * Compares a saved count with a remotely configured limit. The count is kept through LocalLoader
 * and not in the component, so it outlasts any one User.
 */
#include "app/data/custom_counter.h"

#include "app/data/local_loader.h"
#include "app/statics/data_base.h"

namespace Quillon::Data {
using namespace engine;

Ref<User> User::Instance() {
    return Static<Ref<User>>();
}

void User::Awake() {
    if (!Instance()) Static<Ref<User>>() = this;
}

bool User::IsCustomCompleteTimes_Ad() const {
    const auto row = Varnolt::Statics::DataBase::Get<Varnolt::Statics::RemoteConfig>("IS_N_LIM_C");
    // Without the row the limit is 0. A count that was never saved also reads as 0, so the check
    // is then true and nothing is counted.
    const int limit = row ? Varnolt::Statics::RemoteConfig::InvariantIntValue(row->value) : 0;
    return LocalLoader::Instance().GetInt(KEY_CUSTOMCOMPLETE_COUNT) >= limit;
}

void User::AddCustomCompleteCount() {
    if (IsCustomCompleteTimes_Ad()) return;
    LocalLoader& progress = LocalLoader::Instance();
    progress.SetInt(KEY_CUSTOMCOMPLETE_COUNT, progress.GetInt(KEY_CUSTOMCOMPLETE_COUNT) + 1);
}

}  // namespace Quillon::Data
