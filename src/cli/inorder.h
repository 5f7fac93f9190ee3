// SPDX-License-Identifier: GPL-3.0-or-later
// Work on items on several threads, with the results handed on in the order the items
// came, whatever order the threads finish them in.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace gw {

// Items are read one after the other into a window of slots (64 per job), worked on by
// `jobs` threads, and passed to `hand` in reading order; the window bounds memory however
// slow one item is. `read` fills its item and returns false at the end; an item that
// `read` marks as needing no work (`skip`) goes straight to `hand`.
template <class Item>
void runInOrder(int jobs, const std::function<bool(Item&, bool& skip)>& read, const std::function<void(Item&)>& work,
                const std::function<void(const Item&)>& hand) {
    if (jobs <= 1) {
        Item item;
        for (bool skip = false; read(item, skip); skip = false) {
            if (!skip) work(item);
            hand(item);
        }
        return;
    }
    struct Slot {
        Item item;
        bool done = false;
    };
    std::vector<Slot> slots(std::size_t(64 * jobs));
    std::mutex mutex;
    std::condition_variable wanted, finished;
    std::deque<std::size_t> queue;
    bool closing = false;
    std::vector<std::thread> threads;
    for (int i = 0; i < jobs; ++i)
        threads.emplace_back([&] {
            for (;;) {
                std::size_t at = 0;
                {
                    std::unique_lock lock(mutex);
                    wanted.wait(lock, [&] { return closing || !queue.empty(); });
                    if (queue.empty()) return;
                    at = queue.front();
                    queue.pop_front();
                }
                // The slot is this thread's alone until it is marked done.
                work(slots[at].item);
                {
                    const std::lock_guard lock(mutex);
                    slots[at].done = true;
                }
                finished.notify_all();
            }
        });
    std::int64_t read_ = 0, handed = 0;
    for (bool more = true; more || handed < read_;) {
        while (more && read_ - handed < std::int64_t(slots.size())) {
            Slot& slot = slots[std::size_t(read_) % slots.size()];
            bool skip = false;
            more = read(slot.item, skip);
            if (!more) break;
            {
                const std::lock_guard lock(mutex);
                slot.done = skip;
                if (!skip) queue.push_back(std::size_t(read_) % slots.size());
            }
            ++read_;
            wanted.notify_one();
        }
        if (handed < read_) {
            Slot& slot = slots[std::size_t(handed) % slots.size()];
            {
                std::unique_lock lock(mutex);
                finished.wait(lock, [&] { return slot.done; });
            }
            hand(slot.item);
            ++handed;
        }
    }
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    wanted.notify_all();
    for (std::thread& t : threads) t.join();
}

}  // namespace gw
