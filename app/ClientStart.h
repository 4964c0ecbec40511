#pragma once

namespace app {

// Creates the client root and starts it with the desktop host behind its bridge; the log says
// "客户端初始化结束" once every module has started. Until the advert module exists, the game's
// rewarded videos go straight to the bridge.
void StartClient();

}  // namespace app
