#include "Helfer.hpp"

#include <algorithm>
#include <system_error>
#if defined(__linux__)
#include <sched.h>
#endif

namespace {
// The cores this process may run on (a process may be held to fewer than the machine has).
unsigned cores() {
#if defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}
} // namespace

Helfer::~Helfer() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_call.notify_all();
    for (std::thread& helper : m_threads)
        helper.join();
}

unsigned Helfer::threads() {
    if (!m_started) {
        m_started = true;
        const unsigned wanted = std::min(m_most, cores());
        m_threads.reserve(wanted);
        for (unsigned helper = 1; helper < wanted; ++helper) {
            try {
                m_threads.emplace_back([this, helper] { serve(helper); });
            } catch (const std::system_error&) {
                break; // no more threads to be had: those there are do the work
            }
        }
    }
    return static_cast<unsigned>(m_threads.size()) + 1;
}

void Helfer::together(void* work, void (*run)(void*, unsigned)) {
    threads();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_work = work;
        m_run = run;
        m_working = static_cast<unsigned>(m_threads.size());
        m_failure = nullptr;
        ++m_round;
    }
    m_call.notify_all();
    // Whatever fails, the helpers are waited for: their work lives on the caller's stack.
    std::exception_ptr failure;
    try {
        run(work, 0);
    } catch (...) {
        failure = std::current_exception();
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [this] { return m_working == 0; });
    if (!failure)
        failure = m_failure;
    m_failure = nullptr;
    lock.unlock();
    if (failure)
        std::rethrow_exception(failure);
}

void Helfer::serve(unsigned thread) {
    unsigned long served = 0;
    for (;;) {
        void* work;
        void (*run)(void*, unsigned);
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_call.wait(lock, [&] { return m_stop || m_round != served; });
            if (m_stop)
                return;
            served = m_round;
            work = m_work;
            run = m_run;
        }
        std::exception_ptr failure;
        try {
            run(work, thread);
        } catch (...) {
            failure = std::current_exception(); // for the caller, rather than ending the program here
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        if (failure && !m_failure)
            m_failure = failure;
        if (--m_working == 0)
            m_done.notify_one();
    }
}
