// The simulator's table of panel services, and the objects by which its panel system calls a module back.
#pragma once

#include "platform/fsx/gauges.h"

namespace fsx {

// The simulator counts gauge frames and ticks at this rate.
inline constexpr int kTicksPerSecond = 18;

// An empty Service gives 0, which is not this value, so a comparison with it does not tell that
// the table is absent.
inline constexpr int32_t kNoNamedVariable = -1;

// The order of these operations is the simulator's. Neither class has a slot for a destructor.
class IAircraftCCallback {
 public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  // Asks by a text name, where COM would ask by a GUID. The result has the type of this interface
  // whatever the name.
  virtual IAircraftCCallback* QueryInterface(const char* name) = 0;
  virtual void* CreateGaugeCCallback() = 0;
  virtual void Update() = 0;

 protected:
  // A virtual destructor would add entries to the table of virtual functions that the simulator
  // calls by position. Being protected, this one also keeps code from deleting an object through
  // the interface; its lifetime goes through AddRef and Release.
  ~IAircraftCCallback() = default;
};

// The outer of the two callback objects. A module hands it over by name through
// panel_register_c_callback. CreateAircraftCCallback then gives the inner object for one
// container, and panel_get_aircraft_c_callback finds an inner object by name.
class IPanelCCallback {
 public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  virtual IPanelCCallback* QueryInterface(const char* name) = 0;
  virtual uint32_t GetVersion() = 0;
  virtual IAircraftCCallback* CreateAircraftCCallback(uint32_t containerId) = 0;
  // The id ties three operations together: this one turns a keyword into it, the next turns it
  // back into the keyword, and the last gives its units. An implementation must use the same
  // numbering in all three.
  virtual bool ConvertStringToProperty(const char* keyword, int32_t* id) = 0;
  virtual bool ConvertPropertyToString(int32_t id, const char** keyword) = 0;
  virtual bool GetPropertyUnits(int32_t id, int32_t* units) = 0;

 protected:
  ~IPanelCCallback() = default;
};

// One entry of the table. An empty one does nothing and gives zero.
template <class Signature>
struct Service;

// Takes the signature apart so that a call is checked against the exact parameter types. The
// pointer is the only member, so a Service is as large as one table entry and can lie directly
// over it.
template <class Result, class... Arguments>
struct Service<Result(Arguments...)> {
  // Result() also compiles for void; otherwise it is 0, 0.0, FALSE or null. An empty entry writes
  // nothing through pointer arguments, so a caller must give its output variables a value
  // beforehand.
  Result operator()(Arguments... arguments) const { return function ? function(arguments...) : Result(); }

  // With __stdcall the called function removes its arguments from the stack. A parameter list of
  // the wrong size in a table entry would therefore leave the caller's stack displaced after the
  // call. There is no constructor, so the table remains a plain aggregate that can be zeroed with
  // empty braces.
  Result(__stdcall* function)(Arguments...);
};

// Entries that we never call, from one position up to another.
template <size_t From, size_t To>
using Unused = void * [(To - From) / sizeof(void*)];

// Laid over memory that belongs to the simulator, so position is everything. Each gap runs from
// the byte after the previous entry to the offset of the next used one: 0x30 to 0x60 is 48 bytes,
// or twelve pointers of four bytes. To use an entry inside a gap, split the gap around it and add
// an assertion for its offset below.
struct PANELS {
  Unused<0x00, 0x2C> unused00;
  Service<BOOL(uint32_t ident)> is_panel_window_open;
  Unused<0x30, 0x60> unused30;
  Service<void(Element* root)> element_list_query;
  Service<void(Element* root, void* resourceHandle)> element_list_install;
  Service<void(Element* root)> element_list_initialize;
  Service<void(Element* root)> element_list_update;
  Service<void(Element* root, uint32_t phase)> element_list_generate;
  Service<void(Element* root)> element_list_plot;
  Unused<0x78, 0x7C> unused78;
  Service<void(Element* root)> element_list_kill;
  Service<void(MOUSERECT* list, GAUGEHDR* gauge, PixelPair* size)> mouse_list_install;
  Service<void(MOUSERECT* list, GAUGEHDR* gauge)> mouse_list_register;
  Service<void(MOUSERECT* list, GAUGEHDR* gauge)> mouse_list_unregister;
  Service<BOOL(uint32_t ident)> panel_window_toggle;
  Service<uint32_t(uint32_t event, uint32_t value)> trigger_key_event;
  Unused<0x94, 0xA0> unused94;
  Service<void(MODULE_VAR* variable)> lookup_var;
  Unused<0xA4, 0xB4> unusedA4;
  Service<BOOL(uint32_t ident)> panel_window_close_ident;
  Service<BOOL(uint32_t ident)> panel_window_open_ident;
  Unused<0xBC, 0xCC> unusedBC;
  Service<int32_t(const char* name)> check_named_variable;
  Service<int32_t(const char* name)> register_named_variable;
  Service<double(int32_t id)> get_named_variable_value;
  Unused<0xD8, 0xDC> unusedD8;
  Service<void(int32_t id, double value)> set_named_variable_value;
  Unused<0xE0, 0x110> unusedE0;
  // Gives back a pointer and a size instead of filling a buffer of the caller's.
  Service<BOOL(const char** code, uint32_t* size, const char* source)> gauge_calculator_code_precompile;
  // Has three places for a result: a number, an integer and a text. If the entry is empty, the
  // call gives FALSE and leaves all three untouched.
  Service<BOOL(const char* code, double* number, int32_t* integer, const char** text)>
      execute_calculator_code;
  Unused<0x118, 0x124> unused118;
  Service<int32_t(const char* name)> get_units_enum;
  Service<int32_t(const char* name)> get_aircraft_var_enum;
  // Takes numbers for the variable and its units, which get_aircraft_var_enum and get_units_enum
  // look up from names. A caller can look them up once and keep them for repeated reads.
  Service<double(int32_t variable, int32_t units, int32_t index)> aircraft_varget;
  Service<BOOL(const char* name, IPanelCCallback* callback)> panel_register_c_callback;
  Unused<0x134, 0x138> unused134;
  Service<IAircraftCCallback*(const char* name)> panel_get_aircraft_c_callback;
  Unused<0x13C, 0x158> unused13C;
};

// One wrong gap would shift every entry after it, and calls would then reach other functions with
// other arguments. These checks stop the build instead. They also hold only where a pointer has
// four bytes.
static_assert(sizeof(PANELS) == 0x158);
static_assert(offsetof(PANELS, is_panel_window_open) == 0x2C);
static_assert(offsetof(PANELS, element_list_query) == 0x60);
static_assert(offsetof(PANELS, element_list_install) == 0x64);
static_assert(offsetof(PANELS, element_list_initialize) == 0x68);
static_assert(offsetof(PANELS, element_list_update) == 0x6C);
static_assert(offsetof(PANELS, element_list_generate) == 0x70);
static_assert(offsetof(PANELS, element_list_plot) == 0x74);
static_assert(offsetof(PANELS, element_list_kill) == 0x7C);
static_assert(offsetof(PANELS, mouse_list_install) == 0x80);
static_assert(offsetof(PANELS, mouse_list_register) == 0x84);
static_assert(offsetof(PANELS, mouse_list_unregister) == 0x88);
static_assert(offsetof(PANELS, panel_window_toggle) == 0x8C);
static_assert(offsetof(PANELS, trigger_key_event) == 0x90);
static_assert(offsetof(PANELS, lookup_var) == 0xA0);
static_assert(offsetof(PANELS, panel_window_close_ident) == 0xB4);
static_assert(offsetof(PANELS, panel_window_open_ident) == 0xB8);
static_assert(offsetof(PANELS, check_named_variable) == 0xCC);
static_assert(offsetof(PANELS, register_named_variable) == 0xD0);
static_assert(offsetof(PANELS, get_named_variable_value) == 0xD4);
static_assert(offsetof(PANELS, set_named_variable_value) == 0xDC);
static_assert(offsetof(PANELS, gauge_calculator_code_precompile) == 0x110);
static_assert(offsetof(PANELS, execute_calculator_code) == 0x114);
static_assert(offsetof(PANELS, get_units_enum) == 0x124);
static_assert(offsetof(PANELS, get_aircraft_var_enum) == 0x128);
static_assert(offsetof(PANELS, aircraft_varget) == 0x12C);
static_assert(offsetof(PANELS, panel_register_c_callback) == 0x130);
static_assert(offsetof(PANELS, panel_get_aircraft_c_callback) == 0x138);

// The table that the simulator handed over or, while there is none, one whose services do nothing.
inline const PANELS& ServicesOf(const PANELS* table) {
  // Being static, it outlives the call, so the reference returned below stays valid. Empty braces
  // make every function pointer null.
  static constexpr PANELS kNone{};
  // Gives the simulator's own table, not a copy, so a later change to an entry is seen through the
  // reference. With a null table, check_named_variable gives 0 and panel_get_aircraft_c_callback
  // gives null.
  return table ? *table : kNone;
}

}
