#include "data/ports.h"

namespace larder {

Ports& DataPorts() {
  static Ports ports;
  return ports;
}

}  // namespace larder
