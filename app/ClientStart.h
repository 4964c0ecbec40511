#pragma once

namespace app {

// Creates the client root and starts it with the desktop host behind its bridge; the log says
// "客户端初始化结束" once every module has started.
void StartClient();

}  // namespace app
