// The user record and the big-coin file, as the game reads them at start. The input is the record's file; its
// bytes after the first zero byte, if any, are the big-coin file.
#include "app/user/file_save_util.h"
#include "app/user/user.h"
#include "app/user/user_data.h"
#include "engine/base/files.h"
#include "engine/base/serializer.h"
#include "fuzz_support.h"

namespace {
using namespace Varnolt::Core;

std::string PathOf(std::string_view name) {
    return fuzz::DataFolder() + "/" + ExtensionMethod::EncodeToBase64(name);
}

void WriteSeeds(const std::string& folder) {
    const fuzz::FreshApp app;
    UserData record;
    record.nick_name = "Mira";
    record.skin_unlock[3] = true;
    const std::string stored = ExtensionMethod::EncodeToBase64(engine::Serialize(record));
    // Base64 text holds no zero byte, so the split falls just where the two parts meet. The coins
    // have twenty digits, more than a signed 64-bit number can hold.
    fuzz::WriteSeed(folder, "seed-record", stored + '\0' + ExtensionMethod::EncodeToBase64("12345678901234567890"));
    fuzz::WriteSeed(folder, "seed-short-arrays",
                    ExtensionMethod::EncodeToBase64(R"({"banner_total_cnt":[1,2],"skin_unlock":[true]})"));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsIfAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::Bytes(data, size);
    // With no zero byte, npos becomes the size and the record takes the whole input.
    const std::size_t split = std::min(input.find('\0'), input.size());
    const fuzz::FreshApp app;
    (void)engine::files::Write(PathOf("UserData"), input.substr(0, split));
    // "ab" leaves no big-coin file, while "ab" and a zero byte leave an empty one. The folder
    // serves the whole run, so an earlier input's file has to be removed.
    if (split < input.size())
        (void)engine::files::Write(PathOf(User::FILENAME_BIGCOIN), input.substr(split + 1));
    else
        engine::files::Remove(PathOf(User::FILENAME_BIGCOIN));

    // Init reads the files, so it follows the writes.
    User::Init();
    for (int id : {-1, 0, 5, 10, 11, 100, 101, 1000}) {
        (void)User::GetSkinCnt(id);
        (void)User::IsSkinUnlocked(id);
        (void)User::GetDailyBannerCount(id);
        // The increases come after the reads, which thus see this id's values as loaded.
        User::IncreaseBannerCount(id);
        User::IncreaseSkinCnt(id, 1);
    }
    User::SetBigCoin(User::BigCoin());
    User::Save();
    return 0;
}
