#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <set>

#include "core/text/enum_util.h"
#include "core/text/string_extensions.h"
#include "engine/base/big_integer.h"
#include "engine/platform/device.h"
#include "support/engine_test.h"

namespace {

using namespace Varnolt::Util;
using namespace CollectionExtensions;
using namespace StringExtensions;
using engine::Culture;
using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = EngineTest;

enum class Trim { None, Lace = 1, Bow = 4 };
ENGINE_ENUM(Trim, None, Lace, Bow)

struct Row {
    int id = 9;
    ENGINE_RECORD(Row, (), (id))
};

struct Dress : Row {
    std::string key = "old";
    bool owned = false;
    Trim trim = Trim::Bow;
    float size = 9;
    std::int64_t sold = 9;
    double weight = 2.5;
    static inline int made = 7;
    ENGINE_RECORD(Dress, (Row), (key, owned, trim, size, sold, weight, made))

    std::string ToString() const { return "a dress"; }
};

Dress Decoded(std::string_view json) {
    Dress dress;
    EXPECT_TRUE(DecodeTo(Json::Parse(json).value(), dress));
    return dress;
}

TEST_F(Texts, AValueIsParsedWholeOrNotAtAll) {
    EXPECT_EQ(IntValue(" -42 ", 7), -42);
    EXPECT_EQ(IntValue("+042"), 42);
    for (const char* text : {"", "-", "4.2", "1,000", "0x10", "1e3", "2147483648", "--1", "4 2"}) {
        EXPECT_EQ(IntValue(text, 7), 7) << text;
    }
    EXPECT_EQ(SbyteValue("-128"), -128);
    EXPECT_EQ(ByteValue("256", 7), 7);
    EXPECT_EQ(UintValue("-1", 7), 7U);
    EXPECT_EQ(UlongValue("18446744073709551615"), UINT64_MAX);

    EXPECT_EQ(DoubleValue("1,234.5e-1"), 123.45);
    EXPECT_EQ(DoubleValue("-.5"), -0.5);
    EXPECT_EQ(FloatValue("1e-60", 7), 0);
    EXPECT_EQ(FloatValue("-∞"), -INFINITY);
    EXPECT_TRUE(std::isnan(DoubleValue("NaN")));
    for (const char* text : {"", ".", "e3", "1e", "1.2,3", "1e60", "inf", "1f"})
        EXPECT_EQ(FloatValue(text, 7), 7) << text;

    EXPECT_TRUE(BoolValue(" TRUE "));
    EXPECT_FALSE(BoolValue("False", true));
    EXPECT_FALSE(BoolValue("1"));
}

TEST_F(Texts, NumbersCaseAndOrderFollowTheCulture) {
    Culture::SetCurrent(Culture("de-DE"));
    EXPECT_EQ(DoubleValue("1.234,5"), 1234.5);
    EXPECT_EQ(EncodeToJsonClass(Dress())["weight"].AsString(), "2,5");
    EXPECT_EQ(Decoded(R"({"size": 1.5})").size, 1.5F);
    EXPECT_LT(Culture::Current().Compare("ärmel", "Zopf"), 0);
    Culture::SetCurrent(Culture("sv_SE"));
    EXPECT_EQ(DoubleValue("−1 000,5"), -1000.5);
    EXPECT_GT(Culture::Current().Compare("ärmel", "Zopf"), 0);
    Culture::SetCurrent(Culture("tr"));
    EXPECT_EQ(ConvertClassString("ad_id"), "Adİd");
    Culture::SetCurrent(Culture("no such place"));
    EXPECT_EQ(DoubleValue("1.5"), 1.5);
}

TEST_F(Texts, TheCultureIsThePhones) {
    engine::Service<engine::Device>().locale = "fr_FR";
    Restart();
    EXPECT_EQ(DoubleValue("1,5"), 1.5);
}

TEST_F(Texts, OnlyTypedListsSkipEmptyParts) {
    EXPECT_THAT(ToStringList("a,,null,"), ElementsAre("a", "", "null", ""));
    EXPECT_THAT(ToStringList("null"), IsEmpty());
    EXPECT_THAT(ToStringList("a,b", '\0'), IsEmpty());
    EXPECT_THAT(ToIntList("1,,x,null,3"), ElementsAre(1, 0, 3));
    EXPECT_THAT(ToBoolList("true;Null", ';'), ElementsAre(true, false));
}

TEST_F(Texts, CollectionsMayBeMissing) {
    const std::vector<int> list{4, 5, 6};
    const std::vector<int>* missing = nullptr;
    EXPECT_TRUE(IsNullOrEmpty(missing));
    EXPECT_FALSE(IsWithinRange(missing, 0) || IsOutOfRange(missing, 0));
    EXPECT_TRUE(IsOutOfRange(&list, 3) && IsOutOfRange(&list, -1));
    int value = 0;
    EXPECT_TRUE(TryGetValue(&list, 2, value) && value == 6);
    EXPECT_TRUE(!TryGetValue(&list, 3, value) && value == 0);

    std::map<int, std::shared_ptr<Row>> rows{{1, nullptr}};
    EXPECT_EQ(GetOrNew(&rows, 1), nullptr);
    GetOrNew(&rows, 2)->id = 3;
    EXPECT_EQ(GetOrNew(&rows, 2)->id, 3);
    std::map<int, std::vector<int>> arrays;
    GetOrNewArray(&arrays, 1, 2);
    EXPECT_THAT(*GetOrNewArray(&arrays, 1, 5), ElementsAre(0, 0));
}

TEST_F(Texts, ShuffleLeavesTheOddElementAndReadOnlyListsAlone) {
    const std::vector<int> sorted{1, 2, 3, 4, 5, 6, 7};
    std::vector<int> list = sorted;
    Shuffle(std::as_const(list));
    EXPECT_EQ(list, sorted);
    ShuffleIntList(list);
    EXPECT_NE(list, sorted);
    EXPECT_TRUE(std::ranges::is_permutation(list, sorted));
    EXPECT_EQ(list.back(), 7);
}

TEST_F(Texts, DecodingWritesEveryFieldOfAKnownKind) {
    const Dress dress = Decoded(R"({"id":"3","owned":"yes","size":"1.5","sold":5000000000,"weight":1,"made":1})");
    EXPECT_EQ(Obj2String(dress),
              "a dress\nid:3\nkey:\nowned:True\ntrim:None\nsize:1.5\nsold:5000000000\nweight:2.5\nmade:7\n");
    for (const auto& [text, number] :
         std::map<std::string, int>{{"Bow", 4}, {"bow", 0}, {"Lace, Bow", 5}, {"12", 12}, {"null", 0}}) {
        EXPECT_EQ(static_cast<int>(Decoded(R"({"trim":")" + text + "\"}").trim), number) << text;
    }
    Dress untouched;
    EXPECT_FALSE(DecodeTo(Json()["rows"], untouched));
    EXPECT_EQ(untouched.id, 9);
    EXPECT_TRUE(Logged("Not JsonClass!!!"));
}

TEST_F(Texts, EncodingIncludesStaticsButNoEmptyTextsOrLongs) {
    Dress dress;
    dress.key = "null";
    EXPECT_EQ(EncodeToJsonClass(dress).Dump(),
              R"({"id":"9","owned":"false","trim":"4","size":"9","weight":"2.5","made":"7"})");
}

TEST_F(Texts, Conversions) {
    EXPECT_EQ(Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ConvertClassString("ad__unit_id_"), "AdUnitId");
    EXPECT_EQ(ConvertClassString("_a_😀"), "_A😀");
    EXPECT_EQ(Short("äöüß", 3), "äöü...");
    EXPECT_EQ(Short("äöü", 3), "äöü");
    EXPECT_THROW(Short("a", -1), std::invalid_argument);
    EXPECT_EQ(UTF8("é~\n\x7f😀"), R"(\u00e9~\u000a\u007f\ud83d\ude00)");
    EXPECT_EQ(Unicode("a\xff"), "a\ufffd");
    EXPECT_EQ(Join({"", "b", "c"}, "-"), "-b-c");

    EXPECT_EQ(EncodeToBase64("UserData"), "VQBzAGUAcgBEAGEAdABhAA==");
    for (const char* text : {"", "a", "인형", "😀!"}) EXPECT_EQ(DecodeFromBase64(EncodeToBase64(text) + "\n"), text);
    for (const char* text : {"VQB", "V=A=", "VQ*=", "====", "VQ=="}) {
        EXPECT_THROW(DecodeFromBase64(text), std::invalid_argument) << text;
    }
}

TEST_F(Texts, BigIntegersAreDecimal) {
    using engine::BigInteger;
    EXPECT_EQ((BigInteger::Parse(" 099999999999999999999 ").value() + 1).ToString(), "100000000000000000000");
    EXPECT_TRUE(BigInteger::Parse("-3").value() < 0);
    for (const char* text : {"", "-", "0x10", "1.5"}) EXPECT_FALSE(BigInteger::Parse(text)) << text;
}

TEST_F(Texts, ARandomEnumValueAvoidsThoseIgnored) {
    std::set<Trim> drawn;
    for (int i = 0; i < 50; ++i) drawn.insert(EnumUtil::GetRandomValueWithIgnoreValue(Trim::Lace));
    EXPECT_THAT(drawn, ElementsAre(Trim::None, Trim::Bow));
    EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValues<Trim>({Trim::None, Trim::Lace, Trim::Bow}), Trim::None);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("enum: Trim")));
}

}  // namespace
