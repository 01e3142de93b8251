// The sections of the shop, in the order the list shows them. A tile carries its section; the shop scrolls to
// a section by it.
#pragma once

namespace larder {

enum class ShopTypeEnum : int {
  None = 0,
  冬日通行证 = 1,  // winter pass
  NOADS = 2,       // remove ads
  限时礼包 = 3,    // time-limited pack
  入门礼包 = 4,    // starter pack
  实惠大礼包 = 5,  // value pack
  温馨大礼包 = 6,  // cosy pack
  缤纷大礼包 = 7,  // colourful pack
  精致大礼包 = 8,  // exquisite pack
  超级大礼包 = 9,  // super pack
  金币礼包 = 10,   // gold coin packs
  鲜花礼包 = 11,   // flower pack
};

}  // namespace larder
