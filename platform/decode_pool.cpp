// The decode pool: a few worker threads that decode queued pictures, oldest
// first, while the game goes on loading. Started at the first load of a
// run and stopped at its end. The workers touch nothing but the pictures
// handed to them; the graph table, the log and everything else stay with
// the game's thread.
#include "decode_pool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace plat::gfx {
namespace {

class DecodePool {
public:
    // A program that ends without DxLib_End still stops its workers.
    ~DecodePool() { Stop(); }

    void Submit(const std::shared_ptr<Source>& source) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (workers_.empty()) Start();
            source->decoding = Decoding::Queued;
            queue_.push_back(source);
        }
        wake_.notify_one();
    }

    bool Finish(Source* source) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (source->decoding == Decoding::Queued) {
            for (auto it = queue_.begin(); it != queue_.end(); ++it) {
                if (it->get() == source) {
                    std::shared_ptr<Source> mine = std::move(*it);
                    queue_.erase(it);
                    source->decoding = Decoding::Running;
                    lock.unlock();
                    Decode(source);
                    lock.lock();
                    break;
                }
            }
        }
        done_.wait(lock, [&] { return source->decoding == Decoding::Done || source->decoding == Decoding::Failed; });
        return source->decoding == Decoding::Done;
    }

    bool Ended(const Source& source) {
        std::lock_guard<std::mutex> lock(mutex_);
        return source.decoding == Decoding::Done || source.decoding == Decoding::Failed;
    }

    void Stop() {
        std::vector<std::thread> workers;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (const std::shared_ptr<Source>& source : queue_) {
                source->decoding = Decoding::Failed;
                source->error = "the run ended before it was decoded";
            }
            queue_.clear();
            stopping_ = true;
            workers.swap(workers_);
        }
        wake_.notify_all();
        for (std::thread& t : workers) t.join();
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = false;
    }

private:
    // Called with the lock held.
    void Start() {
        unsigned n = std::thread::hardware_concurrency();
        n = n == 0 ? 2 : std::min(n, 8u);
        for (unsigned i = 0; i < n; i++) workers_.emplace_back([this] { Work(); });
    }

    void Work() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping
            std::shared_ptr<Source> source = std::move(queue_.front());
            queue_.pop_front();
            source->decoding = Decoding::Running;
            lock.unlock();
            Decode(source.get());
            source.reset();
            lock.lock();
        }
    }

    // Decodes outside the lock: a running picture is touched by its decoder
    // alone until it is marked ended.
    void Decode(Source* source) {
        std::string error;
        bool ok = DecodeImage(source->bytes, true, &source->picture, &error);
        if (ok && (source->picture.width != source->width || source->picture.height != source->height)) {
            ok = false;
            error = "the picture's size differs from its header";
        }
        ByteVector().swap(source->bytes);
        if (!ok) {
            PixelVector().swap(source->picture.pixels);
            source->picture.DropMarks();
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            source->error = std::move(error);
            source->decoding = ok ? Decoding::Done : Decoding::Failed;
        }
        done_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable wake_;  // work queued, or stopping
    std::condition_variable done_;  // a picture's decoding ended
    std::deque<std::shared_ptr<Source>> queue_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

DecodePool g_pool;

}  // namespace

void SubmitDecode(const std::shared_ptr<Source>& source) { g_pool.Submit(source); }
bool FinishDecode(Source* source) { return g_pool.Finish(source); }
bool DecodeEnded(const Source& source) { return g_pool.Ended(source); }
void StopDecoding() { g_pool.Stop(); }

}  // namespace plat::gfx
