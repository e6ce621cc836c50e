// Loaded pictures and the worker threads that decode them. graphics.cpp
// reads a picture file and checks it at load, then hands it to the pool;
// the first call that needs its pixels finishes it. Only graphics.cpp and
// decode_pool.cpp include this.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "renderer.h"

namespace plat::gfx {

// Where a picture's decoding stands. Pending pictures belong to the decoder
// (a worker, or the game's thread decoding it on the spot); the others to
// the game's thread alone.
enum class Decoding { Queued, Running, Done, Failed };

// A loaded or made picture, shared by the frames cut from it.
struct Source {
    int width = 0, height = 0;  // known from the file's header at load
    std::string file;           // UTF-8; "" for MakeGraph
    // Written under the decode pool's lock; read without it by the game's
    // thread, which then sees everything the decoder wrote before.
    std::atomic<Decoding> decoding{Decoding::Done};
    ByteVector bytes;  // the file, until it is decoded
    Picture picture;
    std::string error;            // why decoding failed
    bool failureSeen = false;     // the game's thread has logged the failure
};

// Queues a checked picture file (source->bytes) for the workers, starting
// them at the first one of a run.
void SubmitDecode(const std::shared_ptr<Source>& source);
// Makes the picture ready to use: decodes it here when no worker has taken
// it yet, else waits for its worker. False when it cannot be decoded.
bool FinishDecode(Source* source);
// Whether the picture's decoding has ended, without waiting.
bool DecodeEnded(const Source& source);
// Drops what no worker has started (those fail), waits for the rest and
// stops the workers.
void StopDecoding();

}  // namespace plat::gfx
