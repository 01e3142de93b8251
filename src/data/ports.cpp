#include "data/ports.h"

namespace data {

Ports& DataPorts() {
  static Ports ports;
  return ports;
}

}  // namespace data
