// The target that owns a precompiled header; other targets reuse it.
