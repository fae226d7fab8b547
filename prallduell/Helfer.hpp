#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

// A few threads that help the drawing thread with one piece of work at a time, all of them at
// once, and wait for the next between frames. They are started when first needed, never
// more than the cores the process may run on, and stopped and joined when this goes.
class Helfer {
public:
    // At most this many threads at work, the caller's own among them.
    explicit Helfer(unsigned most) : m_most(most) {}
    Helfer(const Helfer&) = delete;
    Helfer& operator=(const Helfer&) = delete;
    ~Helfer();

    // How many threads will do the work: the caller and the helpers.
    unsigned threads();

    // Runs work(i) on each of threads() threads, i = 0 on the caller, and returns when all
    // are done. What one of them throws is thrown here, once all are done.
    template <class Work> void together(Work& work) {
        together(&work, [](void* what, unsigned thread) { (*static_cast<Work*>(what))(thread); });
    }

private:
    void together(void* work, void (*run)(void*, unsigned));
    void serve(unsigned thread);

    const unsigned m_most;
    bool m_started = false;
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_call; // a new round of work, or the end
    std::condition_variable m_done; // the last helper of a round has finished
    unsigned long m_round = 0;      // rounds called so far
    unsigned m_working = 0;         // helpers still at this round's work
    bool m_stop = false;
    std::exception_ptr m_failure; // the first thrown by a helper in this round
    void* m_work = nullptr;
    void (*m_run)(void*, unsigned) = nullptr;
};
