// What the client reads and writes: the aircraft's variables, the system's states and the client-data areas.
#pragma once

#include <map>

#include "standin/aircraft.h"
#include "standin/simconnect/connection.h"

namespace standin {

class Data {
 public:
  Data(Connection& connection, Aircraft& aircraft) : connection_(connection), aircraft_(aircraft) {}

  // What the client asks for.
  void AddField(DWORD definition, const std::string& variable, const char* units, fsx::DataType type);
  void RequestOnce(DWORD request, DWORD definition);
  void RequestChanges(DWORD request, DWORD definition) { watches_.push_back({request, definition, {}}); }
  void SetFields(DWORD definition, std::string_view bytes);
  void RequestState(DWORD request, const std::string& name);
  void SetState(const std::string& name, DWORD value);
  void NameArea(DWORD area, const std::string& name) { areas_[area].name = name; }
  void CreateArea(DWORD area, DWORD size) { areas_[area].size = size; }
  void DefineBlock(DWORD definition, DWORD size) { blockSizes_[definition] = size; }
  void RequestArea(DWORD area, DWORD request, DWORD definition);
  void SetArea(DWORD area, DWORD definition, std::string_view bytes);
  void ForgetClient();

  // Sends what has changed since the last simulation frame.
  void PostChanges();

  // Another client writes a whole area.
  void WriteArea(const std::string& name, std::string_view bytes);

  bool dialogMode = false;

  // All that our client has written, by the area's name, oldest first.
  std::map<std::string, std::vector<std::string>> areaWrites;

 private:
  struct Field {
    std::string variable;
    fsx::DataType type;
  };
  struct Watch {
    DWORD request;
    DWORD definition;
    std::string lastSent;
  };
  struct Area {
    std::string name;
    DWORD size = 0;
    std::vector<Watch> watches;
  };

  std::string Read(DWORD definition);
  void Post(fsx::MessageId id, DWORD request, DWORD definition, std::string_view bytes);

  Connection& connection_;
  Aircraft& aircraft_;
  std::map<DWORD, std::vector<Field>> definitions_;
  std::vector<Watch> watches_;
  std::map<DWORD, Area> areas_;
  std::map<DWORD, DWORD> blockSizes_;
};

}
