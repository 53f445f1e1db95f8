// The simulator's side of SimConnect, for one client. SimConnect.dll forwards its functions here.
#pragma once

#include "standin/current.h"
#include "standin/simconnect/connection.h"
#include "standin/simconnect/data.h"
#include "standin/simconnect/events.h"

namespace standin {

struct SimConnectServer : Current<SimConnectServer> {
  explicit SimConnectServer(Aircraft& aircraft) : events(connection), data(connection, aircraft) {}

  Connection connection;
  Events events;
  Data data;
};

}
