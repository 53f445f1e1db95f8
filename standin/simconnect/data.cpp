/*
 * Turns the client's numbered definitions into bytes and back. AddField builds a definition field
 * by field, Read packs the current values of its variables, and Post wraps them in a data message
 * that waits in the connection. Changes are found by comparing packed bytes with those last sent,
 * while client-data areas pass raw blocks whose sizes must agree.
 */
#include "standin/simconnect/data.h"

#include <algorithm>
#include <cstring>

namespace standin {

using fsx::DataType;
using fsx::MessageId;

void Data::AddField(DWORD definition, const std::string& variable, const char* units, DataType type) {
  const auto known = aircraft_.variables.find(variable);
  // The units must match the variable's own exactly, with null taken as the empty string. A
  // refused field is left out of the definition, so later data has no gap for it.
  if (known == aircraft_.variables.end() || known->second.units != (units ? units : "")) {
    return connection_.Complain("no variable " + variable + " in those units");
  }
  definitions_[definition].push_back({variable, type});
}

std::string Data::Read(DWORD definition) {
  std::string bytes;
  for (const Field& field : definitions_[definition]) {
    const Variable& variable = aircraft_.variables[field.variable];
    switch (field.type) {
      case DataType::Int32: bytes += BytesOf(static_cast<int32_t>(variable.number)); break;
      case DataType::Float32: bytes += BytesOf(static_cast<float>(variable.number)); break;
      case DataType::Float64: bytes += BytesOf(variable.number); break;
      // Eight bytes in any case: "ABC" is followed by five zeros, while a text of eight or more
      // characters is cut and has no closing zero.
      case DataType::String8: bytes += (variable.text + std::string(8, '\0')).substr(0, 8); break;
      case DataType::StringV: bytes += variable.text + '\0'; break;
    }
  }
  return bytes;
}

void Data::Post(MessageId id, DWORD request, DWORD definition, std::string_view bytes) {
  connection_.Post(id, fsx::DataMessage{{}, request, 1, definition, 0, 1, 1, 1}, bytes);
}

void Data::RequestOnce(DWORD request, DWORD definition) {
  Post(MessageId::SimObjectDataByType, request, definition, Read(definition));
}

void Data::PostChanges() {
  for (Watch& watch : watches_) {
    std::string bytes = Read(watch.definition);
    // A new watch has an empty lastSent, so its first values go out even if no variable has
    // changed.
    if (bytes == watch.lastSent) continue;
    Post(MessageId::SimObjectData, watch.request, watch.definition, bytes);
    watch.lastSent = std::move(bytes);
  }
}

// Only fields of single precision can be set.
void Data::SetFields(DWORD definition, std::string_view bytes) {
  // Three fields need exactly 12 bytes. The check comes before the first write, so a wrong size
  // changes nothing.
  if (bytes.size() != definitions_[definition].size() * sizeof(float)) {
    return connection_.Complain("data of the wrong size");
  }
  for (const Field& field : definitions_[definition]) {
    float value;
    std::memcpy(&value, bytes.data(), sizeof value);
    bytes.remove_prefix(sizeof value);
    aircraft_[field.variable] = value;
  }
}

void Data::RequestState(DWORD request, const std::string& name) {
  fsx::SystemStateMessage answer{};
  answer.request = request;
  if (name == "AircraftLoaded") {
    // The answer starts zeroed and its last byte is not written, so a long path is cut but still
    // ends in zero.
    aircraft_.path.copy(answer.text, sizeof answer.text - 1);
  } else if (name == "DialogMode") {
    answer.integer = dialogMode;
  } else {
    return connection_.Complain("no state " + name);
  }
  connection_.Post(MessageId::SystemState, answer);
}

void Data::SetState(const std::string& name, DWORD value) {
  if (name != "DialogMode") return connection_.Complain("no state " + name);
  dialogMode = value != 0;
}

void Data::RequestArea(DWORD area, DWORD request, DWORD definition) {
  areas_[area].watches.push_back({request, definition, {}});
}

void Data::SetArea(DWORD area, DWORD definition, std::string_view bytes) {
  if (bytes.size() != areas_[area].size || bytes.size() != blockSizes_[definition]) {
    return connection_.Complain("client data of the wrong size");
  }
  areaWrites[areas_[area].name].emplace_back(bytes);
}

void Data::WriteArea(const std::string& name, std::string_view bytes) {
  for (const auto& [id, area] : areas_) {
    if (area.name != name || area.size != bytes.size()) continue;
    for (const Watch& watch : area.watches) {
      // A block smaller than the area gets its start: of 16 bytes, a block of 4 receives the first
      // 4.
      Post(MessageId::ClientData, watch.request, watch.definition,
           bytes.substr(0, blockSizes_[watch.definition]));
    }
  }
}

// dialogMode and areaWrites outlast the client, so they can still be read after it has closed.
void Data::ForgetClient() {
  definitions_.clear();
  watches_.clear();
  areas_.clear();
  blockSizes_.clear();
}

}
