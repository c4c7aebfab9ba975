#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

// The shop window as the player sees it: whether it is open, the tab shown
// (0 Resources .. 4 Currency, -1 before one was shown), the coin counter's
// text, each good panel (the good's asset name, or none for an empty panel,
// the name and the coin price it shows, whether it is given for a video and
// whether its buy button can be pressed), which dialog is up, whether the
// delivery box's sign shows, which videos are offered and how many icons
// are in flight.
struct ShopReading {
  struct PanelReading {
    std::optional<std::string> good;
    std::string name;
    std::string price;
    bool video = false;
    bool buyable = false;
  };
  bool open = false;
  int tab = -1;
  std::string coins;
  std::vector<PanelReading> panels;
  std::optional<std::string> dialog;  // "NotEnoughCoins" or "PurchaseInfo"
  bool boxSign = false;
  bool videoCoins = false;
  bool videoArrows = false;
  bool videoBullets = false;
  int flyingIcons = 0;
};

// The scene's shop window, or none in a scene without one.
std::optional<ShopReading> ReadShop();
nlohmann::ordered_json ToJson(const ShopReading& shop);

}  // namespace app
