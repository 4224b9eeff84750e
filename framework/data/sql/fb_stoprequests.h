#pragma once
// Who ends the program on a stop request (SIGINT, SIGTERM). On the first
// attachment the Firebird client sets handlers of its own for both signals:
// they call the handler found before them and shut every attachment and the
// embedded engine down from a thread of the client's. A program that ends
// itself on a stop request, closing its databases in order, leaves that
// shutdown out: running beside its own close it breaks the connections the
// close still uses and unloads the engine under it.

namespace tv::fb {

// The client's shutdown on SIGINT and SIGTERM is refused from here on; its
// shutdown at the program's end is not touched.
void LeaveStopRequestsToProgram();

} // namespace tv::fb
