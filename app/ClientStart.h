#pragma once

namespace app {

// Development scenes other than "Menu" have no start-up: this creates the client root and starts
// it with the desktop host, as the menu layer would; the log says "客户端初始化结束" once every
// module has started.
void StartClient();

}  // namespace app
