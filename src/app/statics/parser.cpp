/*
 * Hands a table's text to the database if its key matches exactly, and otherwise ignores it.
 */
#include "app/statics/parser.h"

#include "app/statics/data_base.h"

namespace Varnolt::Statics {

void Parser::ParseStatic(std::string_view key, std::string_view jsonString) {
    if (key == "RemoteConfig") DataBase::Parse<RemoteConfig>(jsonString);
}

}  // namespace Varnolt::Statics
