// Waiting on a descriptor whose file description is non-blocking. A parent
// process may hand over standard input or output that way; a read or write
// then answers EAGAIN where a blocking one would wait. It is never an error:
// the caller waits with poll() and goes on.

#ifndef CHART2AUTO_PLATFORM_AWAIT_READY_POSIX_H_
#define CHART2AUTO_PLATFORM_AWAIT_READY_POSIX_H_

#include <poll.h>

#include <cerrno>

namespace chart2auto {

inline bool IsWouldBlock(int error) {
  return error == EAGAIN || error == EWOULDBLOCK;
}

// Waits until fd is ready for events (POLLIN or POLLOUT), or has hung up or
// failed, which the next call then shows. False, with errno set, when poll
// itself fails.
inline bool AwaitReady(int fd, short events) {
  pollfd entry{fd, events, 0};
  while (poll(&entry, 1, -1) < 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

}  // namespace chart2auto

#endif  // CHART2AUTO_PLATFORM_AWAIT_READY_POSIX_H_
