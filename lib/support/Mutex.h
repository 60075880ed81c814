// A process-wide lock for library state shared by the threads of a program,
// on the C library's own mutex (no C++ runtime needed).
#pragma once

#include <pthread.h>

namespace vorn {

// Holds `m` for its lifetime:
//     static pthread_mutex_t mu = PTHREAD_MUTEX_INITIALIZER;
//     { vorn::MutexGuard g(mu); ... }
class MutexGuard {
public:
    explicit MutexGuard(pthread_mutex_t &m) : m_(m) { pthread_mutex_lock(&m_); }
    ~MutexGuard() { pthread_mutex_unlock(&m_); }
    MutexGuard(const MutexGuard &) = delete;
    MutexGuard &operator=(const MutexGuard &) = delete;

private:
    pthread_mutex_t &m_;
};

}  // namespace vorn
