/*
 * Turns a record into JSON text and hands it to the bound store, and keeps the process-wide set of
 * names that LoadRecord checks a file's "$type" against.
 */
#include "data/records/record_base.h"

#include <set>

namespace larder {
namespace {

std::set<std::string, std::less<>>& Names() {
  // Built on the first call, so other files may register names during their own static
  // initialization.
  static std::set<std::string, std::less<>> names;
  return names;
}

}  // namespace

void RegisterRecordName(std::string_view name) { Names().emplace(name); }
bool IsRecordName(std::string_view name) { return Names().contains(name); }

std::string RecordBase::ToJson(bool withType) const {
  SaveWriter w;
  w.BeginObject();
  WriteFields(w);
  if (withType) {
    w.Key("$type");
    w.String(GetRecordName());
  }
  w.EndObject();
  return w.Take();
}

bool RecordBase::SaveAs(std::string_view recordName, bool withType) const {
  const SaveStore* store = RecordEnv::Store();
  if (!store) {
    engine::Log::Error("Cannot save {}: no save folder bound", std::string(recordName));
    return false;
  }
  return store->Write(recordName, ToJson(withType));
}

}  // namespace larder
