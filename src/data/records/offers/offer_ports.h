// The offers' side of the data ports: the premium pass that raises the lives maximum and the star exchange that
// counts every star gain. ConnectOfferPorts plugs them in once for the process; app/ calls it with the other
// connections (tests that need them call it too).
#pragma once

namespace larder {

void ConnectOfferPorts();

}  // namespace larder
